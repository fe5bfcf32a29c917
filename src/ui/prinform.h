#pragma once
// PRINFORM: a blank white form with pixel scale and a picture that keeps what is drawn on it. It
// has no behaviour of its own; the direct print job can draw the course on it instead of the
// printer and shows it (not modal) when the course is drawn.
#include <QWidget>
#include <memory>

#include "platform/picture.h"
#include "platform/print_target_qt.h"
#include "print/course_print.h"

class PictureView;

class PRINFORM : public QWidget {
public:
    // The form's picture is the screen's size unless a size in pixels is given.
    explicit PRINFORM(int widthPixels = 0, int heightPixels = 0);
    ~PRINFORM() override;

    PictureBox& Picture() { return *picture_; }

private:
    std::unique_ptr<PictureBox> picture_;
    PictureView* view_ = nullptr;
};

// The form as a surface of the print job: the parts go onto its picture in pixels; the form is
// shown when the job ends and stays hidden after a cancel.
class FormJobSurface : public PrintJobSurface {
public:
    explicit FormJobSurface(PRINFORM& form) : form_(form), target_(form.Picture()) {}
    bool Prepare(const PrintPageSetup&) override { return true; }
    double PageWidthTwips() const override;
    double PageHeightTwips() const override;
    PrintTarget* Target() override { return &target_; }
    void Finish() override;
    void Abort() override {}

private:
    PRINFORM& form_;
    PicturePrintTarget target_;
};
