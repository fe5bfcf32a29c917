#pragma once
// What the option dialogs of the main window share: the window form (fixed border, no minimise
// or maximise box, centred on the screen), OK as the default and Cancel as the cancel button,
// and the one unload handling that lets the main timer give the focus back to the key box.
// Places and sizes are given in twips, as the forms were drawn.
#include <QDialog>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class OptionDialog : public QDialog {
public:
    OptionDialog(const char* name, const char* caption, int widthTwips, int heightTwips, QWidget* parent = nullptr);

    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    // OK, Cancel, Esc and the close box all end here: KeyFocusReturn := True.
    void done(int result) override;

protected:
    // OK (default button, runs OkClick) and Cancel (cancel button) at their places.
    void OkCancelPlace(int okLeft, int okTop, int cancelLeft, int cancelTop, int width = 1140, int height = 375);
    // OK alone, for a dialog that only shows.
    void OkPlace(int left, int top, int width = 1140, int height = 375);
    // OK's storing; the dialog closes after it unless it returns false.
    virtual bool OkClick() { return true; }
};

// The program's texts break lines with a lone carriage return; a label wants a line feed.
QString LabelText(const std::string& text);

// A label at its place; bordered labels have a sunken frame, white ones a white ground.
QLabel* FormLabel(QWidget* parent, const std::string& caption, const char* name, int left, int top, int width,
                  int height, bool bordered = false, bool white = false);
// A text box at its place.
QLineEdit* FormTextBox(QWidget* parent, const char* name, int left, int top, int width, int height);
// Sets a text box's font smaller, when its face is too wide, until the widest text the box is
// to show (its unit included) stands in it whole, not scrolled: the forms' boxes are sized for
// the narrow face they were drawn with.
void TextBoxFitFont(QLineEdit& box, const QString& widest);
// The same for a label and every text it is to show, on one line, at the label's present width.
void LabelFitFont(QLabel& label, const QStringList& texts);
// Makes a combo box one that is typed into: its list offers entries to choose, but a typed text
// stays as it is typed (the toolkit neither completes it from the list nor adds it to the list),
// for the box's own rules to read. Every editable combo box of the program is made so.
void TypedComboBox(QComboBox& box);
// Gives a widget a plain ground colour 0x00BBGGRR.
void SetGroundColor(QWidget& widget, uint32_t color);

// The text-box helpers on a Qt text box (positions in characters of its text).
void TextSelectAll(QLineEdit& box);
void TextNumberCheck(QLineEdit& box);

// The focus, Enter-key and mouse events of a control, handed to callbacks as the forms name
// them. An Enter handled here does not reach the dialog's default button.
class BoxEvents : public QObject {
public:
    explicit BoxEvents(QWidget* box);
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    std::function<void()> EnterKey;
    std::function<void()> MouseDown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
