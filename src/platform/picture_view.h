#pragma once
// A widget that shows a PictureBox at its pixel size and hands the mouse to callbacks, in the
// picture's pixels. The sheet windows and the palette buttons are built from it.
#include <QWidget>
#include <functional>

class PictureBox;

// Mouse buttons and shift keys as the callbacks receive them.
inline constexpr int vbLeftButton = 1;
inline constexpr int vbRightButton = 2;
inline constexpr int vbMiddleButton = 4;
inline constexpr int vbShiftMask = 1;
inline constexpr int vbCtrlMask = 2;
inline constexpr int vbAltMask = 4;

class PictureView : public QWidget {
    Q_OBJECT
public:
    explicit PictureView(PictureBox* picture = nullptr, QWidget* parent = nullptr);
    ~PictureView() override;

    // Shows another picture (nullptr: nothing). While it shows a picture, the view owns that
    // picture's Changed hook and repaints on every change.
    void SetPicture(PictureBox* picture);
    PictureBox* Picture() const { return picture_; }

    // button: the button pressed or released (move: the buttons held), shift: the keys held;
    // x, y: pixels of the picture.
    std::function<void(int button, int shift, int x, int y)> MouseDown;
    std::function<void(int button, int shift, int x, int y)> MouseUp;
    std::function<void(int button, int shift, int x, int y)> MouseMove;
    std::function<void()> Click;
    std::function<void()> DblClick;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void PictureChanged();
    PictureBox* picture_ = nullptr;
    bool pressedInside_ = false;
};

// The callback codes of a Qt button and keys.
int VbButton(Qt::MouseButton button);
int VbButtons(Qt::MouseButtons buttons);
int VbShift(Qt::KeyboardModifiers modifiers);
