#pragma once
// The splash window: title passes, banner and opening course while the program loads its
// tables, then a small window with the title picture.
#include <QImage>
#include <QLabel>
#include <QWidget>
#include <memory>

#include "platform/picture.h"

class FASTFORM : public QWidget {
public:
    FASTFORM();
    ~FASTFORM() override;

    // The drawing surface of the maximised window (twips); it keeps what is drawn on it.
    PictureBox& Surface() { return *surface_; }
    QLabel* pctTitle = nullptr;

    // Size and place of the small window that shows the title picture.
    void PrepareNormalSize();
    // The title line and the authorship line, each in three passes.
    void TitlePrint();
    // The banner texts tiled over the whole surface.
    void BannerDraw();
    void ShowMaximised();
    // Clears the drawing and turns the window into the small one with the title picture.
    void Shrink();

    // Size of the maximised surface in twips.
    int SurfaceWidthTwips() const;
    int SurfaceHeightTwips() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<PictureBox> surface_;
    QRect normal_;
    bool shrunk_ = false;
};

// The splash window, made on first use.
FASTFORM* SplashWindow();
// True while the splash window exists.
bool SplashExists();
// Unloads the splash window.
void SplashUnload();
// Shows the splash window again (the main window's first activation).
void SplashShowAgain();

// The title picture: 5310 by 3060 twips at the screen's twips per pixel.
QImage TitlePicture();

// The lines the splash prints (tests read them).
const char* SplashTitleLine();
const char* SplashAuthorLine();
// Banner variant 0, 1 or 2 (39 characters each).
const char* BannerText(int variant);
