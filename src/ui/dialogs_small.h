#pragma once
// Three small dialogs of the main window: the circuit system of File > New, the icon size with
// its live sample, and the version information.
#include <QDialog>
#include <memory>
#include <string>

class PictureBox;
class PictureView;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;

class CIRCUIT : public QDialog {
public:
    CIRCUIT(QWidget* parent = nullptr);
    QRadioButton* optCircuit[2] = {};
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    void cmdOK_Click();
    void cmdCancel_Click();
    void done(int result) override;
};

class ButtonSize : public QDialog {
public:
    ButtonSize(QWidget* parent = nullptr);
    ~ButtonSize() override;
    QSlider* sldButton = nullptr;
    QPushButton* cmdDown = nullptr;
    QPushButton* cmdRight = nullptr;
    QFrame* pnlPartsButton = nullptr;
    PictureView* pnlParts = nullptr;
    QLabel* lblButton = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    // The text of lblButton ("20 Pixel", a carriage return, "300 Twips").
    std::string ButtonText;

    void IconSizeChange();
    void cmdDown_Click();
    void cmdRight_Click();
    void cmdOk_Click();
    void done(int result) override;
    PictureBox& SamplePicture() { return *sample_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SampleLayout(int v);
    std::unique_ptr<PictureBox> sample_;
    int sizeAtOpen_ = 300;
    bool okFlag_ = false;
    bool loading_ = true;
};

class KORVANVR : public QDialog {
public:
    KORVANVR(QWidget* parent = nullptr);
    QLabel* pctTitle = nullptr;
    QPushButton* cmdOK = nullptr;
    void done(int result) override;
};

// The dialog commands' dialogs, shown modally.
void CircuitDialogShow();
void IconSizeDialogShow();
void VersionDialogShow();
