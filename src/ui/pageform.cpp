/*
 * Runs a dialog that edits the page settings of one sheet slot. The constructor makes the
 * off-screen pictures, then the tabs that show them, and FormLoad fills the controls from the
 * slot. Until cmdOK_Click copies the controls to the slot and the printer, the dialog's own code
 * writes only the temporary header and footer texts there. Eight number boxes share boxes_ and
 * handlers addressed by index, and NumberBoxEditing separates typed text from text set by code.
 * The header and footer editor is handed a hidden label for its answer, which a timer polls to
 * repaint the strip concerned.
 */
#include "ui/pageform.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <cmath>

#include "picture/header_footer_template.h"
#include "picture/page_setup_tables.h"
#include "picture/picture_window.h"
#include "picture/preview_layout.h"
#include "picture/printer_probe.h"
#include "platform/common_dialogs.h"
#include "platform/date_time.h"
#include "platform/numbers.h"
#include "platform/picture.h"
#include "platform/picture_view.h"
#include "platform/printer.h"
#include "platform/screen.h"
#include "platform/text_helpers.h"
#include "sheet/sheets.h"
#include "ui/dialog_exec.h"
#include "ui/hdeditfr.h"
#include "ui/korvan.h"
#include "ui/option_dialog.h"
#include "ui/twips.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

constexpr Color kBlack = 0x000000;
constexpr Color kWhite = 0xFFFFFF;
constexpr Color kGrey = 0xC0C0C0;
// The previews' own font; every text starts from it.
constexpr const char* kPreviewFontName = "ＭＳ Ｐゴシック";
constexpr float kPreviewFontSize = 12;

// The number is clamped, so a PageSheetNo of -1 still gives a valid reference, to slot 0.
// cmdOK_Click therefore tests the unclamped number before it marks a course as changed.
Sheet& PageSheet() { return Sheets[static_cast<size_t>(std::clamp(PageSheetNo, 0, kSheetSlots - 1))]; }

// The picture is allocated in pixels but drawn on in twips: at 15 twips to a pixel, 1950 by 2400
// becomes 130 by 160 pixels. ScaleMode is set here, before any drawing, because the coordinates
// used in this dialog are twips.
std::unique_ptr<PictureBox> TwipsPicture(int width, int height, Color back) {
    auto p = std::make_unique<PictureBox>(TwipsToPixels(width, ScreenTwipsX), TwipsToPixels(height, ScreenTwipsY));
    p->ScaleMode = vbTwips;
    p->SetBackColor(back);
    return p;
}

// The view gets a plain pointer, and the picture stays owned by the dialog. The view itself
// belongs to its Qt parent.
PictureView* ViewAt(PictureBox* picture, QWidget* parent, const char* name, const QRect& place) {
    auto* view = new PictureView(picture, parent);
    view->setObjectName(name);
    view->setGeometry(place);
    return view;
}

QLabel* LabelAt(QWidget* parent, const char* text, const QRect& place, bool bold = false) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setGeometry(place);
    if (bold) label->setStyleSheet("font-weight: bold");
    return label;
}

QRadioButton* OptionAt(QWidget* parent, const char* text, const QString& name, const QRect& place) {
    auto* o = new QRadioButton(QString::fromUtf8(text), parent);
    o->setObjectName(name);
    o->setGeometry(place);
    return o;
}

QComboBox* ListAt(QWidget* parent, const char* name, const QRect& place) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setGeometry(place);
    return c;
}

void Separator(QWidget* parent, int top) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(TwipsRect(120, top, 6120, 30));
}

// The values the field codes stand for in the previews: the system's long date and time, the
// course name and the maker of the slot being set up.
TemplateFields PreviewFields(const Sheet& s) {
    // One clock reading serves both texts, so the date and the time cannot come from different
    // sides of midnight.
    const double now = ClockNow();
    return {LongDateText(now), LongTimeText(now), s.CourseTitle, s.CourseMaker};
}

// The strip of a page that a header or footer preview shows: white on its shadow, edged along
// the page's edge (its top for the header, its bottom for the footer) and both sides, and open
// towards the middle of the page.
void PageEdgeBand(PictureBox& p, float top, float bottom, bool edgeAtTop) {
    p.Cls();
    // The order matters: shadow, white page, then edges, each covering part of the one before. For
    // the header (150 to 975) the white leaves 15 twips of shadow at the right, since the strip
    // has no lower edge there. For the footer (0 to 810) shadow also shows below, from 810 to 825.
    p.Line(165, edgeAtTop ? top + 15 : top, 6150, edgeAtTop ? bottom : bottom + 15, kBlack, true, true);
    p.Line(150, top, 6135, bottom, kWhite, true, true);
    const float edge = edgeAtTop ? top : bottom;
    p.Line(150, edge, 6135, edge, kBlack);
    p.Line(150, top, 150, bottom, kBlack);
    p.Line(6135, top, 6135, bottom, kBlack);
}

// A small page, upright or lying, beside the orientation options.
void PagePicture(PictureBox& p, int width, int height) {
    p.Cls();
    // The page starts 30 twips in. A 240 by 360 page in the 300 by 420 picture therefore has a
    // grey margin of 30 on all four sides.
    p.Line(30, 30, 30 + width, 30 + height, kWhite, true, true);
    p.Line(30, 30, 30 + width, 30 + height, kBlack, true);
}

}  // namespace

PAGEFORM::PAGEFORM(QWidget* parent) : QDialog(parent) {
    DialogFixedForm(*this, "PAGEFORM", QString::fromUtf8("ﾍﾟｰｼﾞ設定"), 6570, 4470);

    // The pictures have to exist before the tabs are built, because the builders pass their
    // pointers to the views. Each size equals that of the view that shows it.
    blank_ = TwipsPicture(1950, 2400, kGrey);
    sample_ = TwipsPicture(555, 780, kWhite);
    htext_ = TwipsPicture(6285, 975, kGrey);
    ftext_ = TwipsPicture(6285, 975, kGrey);
    port_ = TwipsPicture(300, 420, kGrey);
    rand_ = TwipsPicture(420, 300, kGrey);
    for (PictureBox* p : {htext_.get(), ftext_.get()}) {
        p->FontName = kPreviewFontName;
        p->FontSize = kPreviewFontSize;
    }

    tabPaper = new QTabWidget(this);
    tabPaper->setObjectName("tabPaper");
    tabPaper->setGeometry(TwipsRect(60, 60, 6450, 3870));
    auto* page = new QWidget;
    auto* blank = new QWidget;
    auto* band = new QWidget;
    tabPaper->addTab(page, QString::fromUtf8("ﾍﾟｰｼﾞ"));
    tabPaper->addTab(blank, QString::fromUtf8("余白"));
    tabPaper->addTab(band, QString::fromUtf8("ﾍｯﾀﾞｰ/ﾌｯﾀｰ"));
    // The page tab must be built before the margin tab: MakeNumberBox takes the first free entry
    // of boxes_, and other methods count on paper width and height being 0 and 1 and the margins 2
    // to 7.
    BuildPageTab(page);
    BuildBlankTab(blank);
    BuildHeaderFooterTab(band);

    cmdPrinter = FormButton(this, QString::fromUtf8("ﾌﾟﾘﾝﾀの設定"), "cmdPrinter", TwipsRect(60, 4020, 1680, 375));
    cmdOK = FormButton(this, "OK", "cmdOK", TwipsRect(4020, 4020, 1200, 375));
    cmdOK->setDefault(true);
    cmdCancel = FormButton(this, "Cancel", "cmdCancel", TwipsRect(5310, 4020, 1200, 375));
    connect(cmdPrinter, &QPushButton::clicked, this, [this] { cmdPrinter_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    // The label serves as a mailbox: "0" means nothing to do, 1 asks for a repaint of the header
    // strip and 2 of the footer strip.
    lblHeaderFooterSetOk = new QLabel("0", this);
    lblHeaderFooterSetOk->setObjectName("lblHeaderFooterSetOk");
    lblHeaderFooterSetOk->hide();
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });

    // Loading needs every control above to exist already, as it fills the lists, sets the tab
    // order and selects the stored values.
    FormLoad();
    Timer1->start();
}

PAGEFORM::~PAGEFORM() = default;

void PAGEFORM::BuildPageTab(QWidget* tab) {
    LabelAt(tab, "用紙の設定", TwipsRect(120, 90, 2400, 255), true);
    LabelAt(tab, "用紙方向", TwipsRect(240, 480, 960, 255));
    optPage[0] = OptionAt(tab, "縦", "optPage0", TwipsRect(1320, 450, 600, 300));
    pctPort = ViewAt(port_.get(), tab, "pctPort", TwipsRect(1920, 390, 300, 420));
    optPage[1] = OptionAt(tab, "横", "optPage1", TwipsRect(2640, 450, 600, 300));
    pctRand = ViewAt(rand_.get(), tab, "pctRand", TwipsRect(3240, 450, 420, 300));
    PagePicture(*port_, 240, 360);
    PagePicture(*rand_, 360, 240);
    auto* orientation = new QButtonGroup(tab);
    orientation->addButton(optPage[0]);
    orientation->addButton(optPage[1]);
    // Lying is the starting choice. FormLoad changes it only for a stored orientation of 1, so any
    // other stored number shows as lying.
    optPage[1]->setChecked(true);

    LabelAt(tab, "用紙ｻｲｽﾞ", TwipsRect(240, 930, 960, 255));
    cobPaperSize = ListAt(tab, "cobPaperSize", TwipsRect(1320, 885, 4200, 330));
    connect(cobPaperSize, &QComboBox::currentIndexChanged, this, [this](int) { PapersizeFreeEnabledCheck(); });
    lblPaperWidth = LabelAt(tab, "幅", TwipsRect(1320, 1335, 300, 255));
    lblPaperWidth->setObjectName("lblPaperWidth");
    // Blank member 0 says that this box belongs to no margin line, so focusing it leaves the
    // margin sketch as it is.
    boxes_[0] = MakeNumberBox(tab, "txtWidth", "spnWidth", 1680, 1290, 0, kPaperMaxMillimetres);
    lblPaperHeight = LabelAt(tab, "長さ", TwipsRect(3000, 1335, 480, 255));
    lblPaperHeight->setObjectName("lblPaperHeight");
    boxes_[1] = MakeNumberBox(tab, "txtHeight", "spnHeight", 3480, 1290, 0, kPaperMaxMillimetres);
    txtWidth = boxes_[0].txt;
    spnWidth = boxes_[0].spn;
    // The parent of the text box is the white frame that also holds the spin bar, so hiding this
    // one widget hides the whole number box.
    pctWidth = static_cast<QFrame*>(txtWidth->parentWidget());
    txtHeight = boxes_[1].txt;
    spnHeight = boxes_[1].spn;
    pctHeight = static_cast<QFrame*>(txtHeight->parentWidget());

    LabelAt(tab, "印刷品質", TwipsRect(240, 1785, 960, 255));
    cobQuality = ListAt(tab, "cobQuality", TwipsRect(1320, 1740, 2400, 330));
    Separator(tab, 2175);
    LabelAt(tab, "印刷するﾍﾟｰｼﾞ", TwipsRect(120, 2310, 1680, 255), true);
    chkPage[0] = new QCheckBox(QString::fromUtf8("ｺｰｽ ﾚｲｱｳﾄ"), tab);
    chkPage[0]->setObjectName("chkPage0");
    chkPage[0]->setGeometry(TwipsRect(1920, 2280, 1560, 300));
    chkPage[1] = new QCheckBox(QString::fromUtf8("ﾊﾟｰﾂ 数"), tab);
    chkPage[1]->setObjectName("chkPage1");
    chkPage[1]->setGeometry(TwipsRect(3600, 2280, 1560, 300));
    Separator(tab, 2655);
    LabelAt(tab, "印刷する縮尺", TwipsRect(120, 2790, 1680, 255), true);
    cobScale = ListAt(tab, "cobScale", TwipsRect(1920, 2745, 1440, 330));
}

void PAGEFORM::BuildBlankTab(QWidget* tab) {
    pctBlank = ViewAt(blank_.get(), tab, "pctBlank", TwipsRect(1260, 420, 1950, 2400));
    // The sample is a child of the sketch, not of the tab, so the positions that SanplePosition
    // gives it count from the sketch's top left corner.
    pctPrintTest = ViewAt(sample_.get(), pctBlank, "pctPrintTest", TwipsRect(555, 555, 555, 780));
    // The sample: a small course on a white card.
    sample_->Line(0, 0, 540, 765, 0x808080, true);
    sample_->Circle(277, 390, 180, 0x008000);
    sample_->Circle(277, 390, 120, 0x008000);

    // lx and ly place the label, bx and by the number box. member is the margin's number for the
    // sketch, counted from 1, and is not the row's position in the table.
    struct Place { const char* label; const char* txt; const char* spn; int lx, ly, bx, by, member; };
    // The top box above the sketch, the bottom one below, left and right beside it at mid-height,
    // header and footer at the top and bottom of the right half.
    const Place places[6] = {
        {"上", "txtTop", "spnTop", 1320, 105, 1680, 60, 3},
        {"下", "txtUnder", "spnUnder", 1320, 2925, 1680, 2880, 4},
        {"左", "txtLeft", "spnLeft", 120, 1260, 120, 1530, 1},
        {"右", "txtRight", "spnright", 3330, 1260, 3330, 1530, 2},
        {"ﾍｯﾀﾞｰ", "txtHeader", "spnHeader", 4560, 105, 5220, 60, 5},
        {"ﾌｯﾀｰ", "txtFooter", "spnFooter", 4560, 2925, 5220, 2880, 6},
    };
    for (int i = 0; i < 6; ++i) {
        const Place& p = places[i];
        LabelAt(tab, p.label, TwipsRect(p.lx, p.ly, 660, 255));
        boxes_[static_cast<size_t>(2 + i)] = MakeNumberBox(tab, p.txt, p.spn, p.bx, p.by, p.member);
    }
    txtTop = boxes_[2].txt;
    spnTop = boxes_[2].spn;
    txtUnder = boxes_[3].txt;
    spnUnder = boxes_[3].spn;
    txtLeft = boxes_[4].txt;
    spnLeft = boxes_[4].spn;
    txtRight = boxes_[5].txt;
    spnright = boxes_[5].spn;
    txtHeader = boxes_[6].txt;
    spnHeader = boxes_[6].spn;
    txtFooter = boxes_[7].txt;
    spnFooter = boxes_[7].spn;

    const char* captions[2][3] = {{"左", "中央", "右"}, {"上", "中央", "下"}};
    for (int axis = 0; axis < 2; ++axis) {
        auto* frame = new QFrame(tab);
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setGeometry(TwipsRect(4560, 480 + axis * 1200, 1800, 1110));
        LabelAt(frame, axis == 0 ? "ｺｰｽ印刷(水平位置)" : "ｺｰｽ印刷(垂直位置)", TwipsRect(60, 30, 1700, 255));
        auto* group = new QButtonGroup(frame);
        for (int k = 0; k < 3; ++k) {
            QRadioButton* o = OptionAt(frame, captions[axis][k],
                                       QString(axis == 0 ? "optHposition%1" : "optVposition%1").arg(k),
                                       TwipsRect(180, 330 + k * 255, 1500, 255));
            group->addButton(o);
            (axis == 0 ? optHposition : optVposition)[k] = o;
            // clicked comes from the user and not from setChecked, so choosing an option in code
            // does not move the sample. That is why FormLoad calls SanplePosition itself after
            // restoring the stored places.
            connect(o, &QRadioButton::clicked, this, [this] { SanplePosition(); });
        }
    }
    optHposition[0]->setChecked(true);
    optVposition[0]->setChecked(true);
}

void PAGEFORM::BuildHeaderFooterTab(QWidget* tab) {
    pctHtext = ViewAt(htext_.get(), tab, "pctHtext", TwipsRect(60, 60, 6285, 975));
    LabelAt(tab, "ﾍｯﾀﾞｰ", TwipsRect(120, 1185, 720, 255));
    cobHeader = ListAt(tab, "cobHeader", TwipsRect(900, 1140, 3000, 330));
    cmdHeader = FormButton(tab, QString::fromUtf8("ﾍｯﾀﾞｰの編集"), "cmdHeader", TwipsRect(4140, 1125, 1800, 360));
    LabelAt(tab, "ﾌｯﾀｰ", TwipsRect(120, 1650, 720, 255));
    cobFooter = ListAt(tab, "cobFooter", TwipsRect(900, 1605, 3000, 330));
    cmdFooter = FormButton(tab, QString::fromUtf8("ﾌｯﾀｰの編集"), "cmdFooter", TwipsRect(4140, 1590, 1800, 360));
    pctFtext = ViewAt(ftext_.get(), tab, "pctFtext", TwipsRect(60, 2040, 6285, 975));
    // The edit buttons appear only while entry 1, the texts of the user's own, is chosen in their
    // list.
    cmdHeader->hide();
    cmdFooter->hide();
    // These signals come with a change of index, also one made by code, so FormLoad blocks them
    // while it fills the lists. Choosing the entry that is already current does nothing.
    connect(cobHeader, &QComboBox::currentIndexChanged, this, [this](int) { cobHeader_Click(); });
    connect(cobFooter, &QComboBox::currentIndexChanged, this, [this](int) { cobFooter_Click(); });
    connect(cmdHeader, &QPushButton::clicked, this, [this] { cmdHeader_Click(); });
    connect(cmdFooter, &QPushButton::clicked, this, [this] { cmdFooter_Click(); });
}

// Builds one number box, connects its text and spin bar both ways, enters it in boxes_ and returns
// a copy of that entry. The copy shares the widgets, which the frame owns.
PAGEFORM::NumberBox PAGEFORM::MakeNumberBox(QWidget* parent, const char* txtName, const char* spnName, int left,
                                            int top, int blankMember, int max) {
    // The box in a white frame, its spin bar at the right.
    auto* frame = new QFrame(parent);
    frame->setGeometry(TwipsRect(left, top, 1140, 330));
    frame->setAutoFillBackground(true);
    QPalette pal = frame->palette();
    pal.setColor(QPalette::Window, Qt::white);
    frame->setPalette(pal);
    frame->setFrameShape(QFrame::Box);
    NumberBox box;
    box.txt = new QLineEdit(frame);
    box.txt->setObjectName(txtName);
    box.txt->setFrame(false);
    box.txt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box.txt->setGeometry(TwipsRect(15, 15, 855, 300));
    // The fit measures the box's inner width and its frame, so it has to follow setGeometry and
    // setFrame.
    TextBoxFitFont(*box.txt, Q(NumberBoxText(kNumberBoxMax)));
    box.spn = new QScrollBar(Qt::Vertical, frame);
    box.spn->setObjectName(spnName);
    // The bar runs over negative numbers because a vertical bar's value falls towards its top: 25
    // mm is held as -25, and the upper arrow, going to -26, raises the number to 26.
    box.spn->setRange(-max, 0);
    box.spn->setGeometry(TwipsRect(885, 15, 240, 300));
    box.blankMember = blankMember;
    box.max = max;
    // The first entry without a text box is the free one. Its index is captured by value in the
    // handlers, so entries must not be moved later, and boxes_ must still have a free entry when
    // this runs.
    const int index = static_cast<int>(std::find_if(boxes_.begin(), boxes_.end(),
                                                    [](const NumberBox& b) { return b.txt == nullptr; }) -
                                       boxes_.begin());
    // textChanged reports both typed text and text set by code, textEdited only what the user
    // does. The bar must follow both, while the cutting of wrong characters is for typing alone.
    connect(box.txt, &QLineEdit::textChanged, this, [this, index] { NumberBoxChange(index); });
    connect(box.txt, &QLineEdit::textEdited, this, [this, index] { NumberBoxEdited(index); });
    QLineEdit* txt = box.txt;
    // The sign is turned back for showing. The box being typed in is told apart here as well, so
    // stepping its bar can give a text suited to editing.
    connect(box.spn, &QScrollBar::valueChanged, this,
            [this, txt](int value) { txt->setText(Q(NumberBoxShownText(-value, NumberBoxEditing == txt))); });
    box.txt->installEventFilter(this);
    boxes_[static_cast<size_t>(index)] = box;
    return box;
}

void PAGEFORM::NumberBoxChange(int index) {
    const NumberBox& box = boxes_[static_cast<size_t>(index)];
    // Runs for every change of the text. The bar's answering setText comes back here once more,
    // but then the bar already holds the number, emits nothing, and the exchange ends.
    const double value = TextValue(box.txt->text().toStdString());
    const int spin = NumberBoxSpinValue(value, box.max);
    // The rounded number has to equal what the bar would hold, which fails when the bar's limit
    // cut it. A 25.4 set by code gives -25 and passes; a number above max does not and goes to the
    // blocked branch.
    if (NumberBoxEditing != box.txt && std::isfinite(value) && -spin == RoundHalfEven(value)) {
        // A text written by code is settled by the spin bar at once: whole millimetres, "##,##0 mm".
        box.spn->setValue(spin);
    } else {
        // While a box is typed in, the spin bar follows the text but does not write it back, which
        // would rewrite what is being typed (a 1.5 as 2). A number the bar cannot hold takes the
        // bar to its end the same way. Losing the focus shows the number that is kept.
        const QSignalBlocker block(box.spn);
        box.spn->setValue(spin);
    }
}

// Only what a person types into the box being typed in is cut at its first sign that is not a
// number's: a text the program writes ("1,189 mm") would lose its thousands there.
void PAGEFORM::NumberBoxEdited(int index) {
    QLineEdit* txt = boxes_[static_cast<size_t>(index)].txt;
    // Correcting the text emits textChanged but not textEdited, so this handler does not call
    // itself, while the bar still follows the corrected text.
    if (NumberBoxEditing == txt) TextNumberCheck(*txt);
}

void PAGEFORM::NumberBoxSet(int index, double value) {
    // The value written, settled by the spin bar: whole millimetres, halves to even.
    const NumberBox& box = boxes_[static_cast<size_t>(index)];
    {
        // The bar is blocked so that it does not write the text a second time. The text is then
        // made from the bar's own value, not from the argument, so both show the same number after
        // rounding and limiting.
        const QSignalBlocker block(box.spn);
        box.spn->setValue(NumberBoxSpinValue(value, box.max));
    }
    box.txt->setText(Q(NumberBoxText(-box.spn->value())));
}

void PAGEFORM::NumberBox_GotFocus(int index) {
    const NumberBox& box = boxes_[static_cast<size_t>(index)];
    if (box.blankMember > 0) {
        // The box's own flag is kept and the others are cleared. Going from left (member 1) to top
        // (member 3) thus repaints the sketch and makes left due for painting when it is next
        // entered, while returning to the same box repaints nothing.
        for (int k = 0; k < kBlankLines; ++k)
            if (k != box.blankMember - 1) BlankLineShown[static_cast<size_t>(k)] = false;
        PictureBlankPaint(box.blankMember);
    }
    // The text is rewritten before NumberBoxEditing is set, so NumberBoxChange takes it as set by
    // code. The bar normally holds this number already, emits nothing, and so the bare text stays
    // in the box.
    const double value = TextValue(box.txt->text().toStdString());
    box.txt->setText(Q(NumberBoxBareText(value)));
    TextSelectAll(*box.txt);
    NumberBoxEditing = box.txt;
}

void PAGEFORM::NumberBox_LostFocus(int index) {
    const NumberBox& box = boxes_[static_cast<size_t>(index)];
    // Cleared first, so that the text below counts as set by code. A typed 1.5 becomes -2 on the
    // bar and is shown as 2 mm; a number beyond the box's limit is shown as the limit.
    NumberBoxEditing = nullptr;
    box.txt->setText(Q(NumberBoxText(-NumberBoxSpinValue(TextValue(box.txt->text().toStdString()), box.max))));
}

// Sees the focus events of the number boxes before the boxes do, finds the box by its pointer and
// calls the handler with its index. The event is then passed on, so the box still does its own
// focus work.
bool PAGEFORM::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
        for (int k = 0; k < static_cast<int>(boxes_.size()); ++k) {
            if (boxes_[static_cast<size_t>(k)].txt != watched) continue;
            if (e->type() == QEvent::FocusIn) NumberBox_GotFocus(k);
            else NumberBox_LostFocus(k);
        }
    }
    return QDialog::eventFilter(watched, e);
}

bool PAGEFORM::event(QEvent* e) {
    // Every activation, the first showing and the return from the editor, shows both previews
    // from their lists.
    if (e->type() == QEvent::WindowActivate) HeaderFooterPaint2cobListIndex();
    return QDialog::event(e);
}

void PAGEFORM::FormLoad() {
    const Sheet& s = PageSheet();
    CentreOnScreen(*this);
    QWidget* order[] = {optPage[0], optPage[1], cobPaperSize, txtWidth, txtHeight, cobQuality, chkPage[0],
                        chkPage[1], cobScale, txtTop, txtUnder, txtLeft, txtRight, txtHeader, txtFooter,
                        optHposition[0], optHposition[1], optHposition[2], optVposition[0], optVposition[1],
                        optVposition[2], cobHeader, cobFooter, cmdOK, cmdCancel};
    // The pairs are linked from first to last, since each call places the second widget after the
    // first and so extends the chain.
    for (size_t k = 1; k < std::size(order); ++k) setTabOrder(order[k - 1], order[k]);

    {
        // The first addItem on an empty list selects that entry and would signal a change of paper
        // before the stored one is known.
        const QSignalBlocker block(cobPaperSize);
        cobPaperSize->clear();
        // The list is counted from 1, with a 0 in front meaning no paper. If only papers 1 and 9
        // were enabled it would be {0, 1, 9}, and list entry 1 would be found at position 2, paper
        // 9.
        PaperSizeList.assign(1, 0);
        for (int n = 1; n <= 41; ++n) {
            if (!PaperSizeEnable[static_cast<size_t>(n)]) continue;
            cobPaperSize->addItem(Q(PaperEntryText(n)));
            PaperSizeList.push_back(n);
        }
        // Flag 42 stands for the user's own size, which is entered in the list under vbPRPSUser
        // instead of under 42.
        if (PaperSizeEnable[42]) {
            cobPaperSize->addItem(Q(PaperEntryText(vbPRPSUser)));
            PaperSizeList.push_back(vbPRPSUser);
        }
        // With no entry current, selecting any stored paper below is a change of index, even for
        // the first entry, and so updates the width and length boxes.
        cobPaperSize->setCurrentIndex(-1);
    }
    cobQuality->clear();
    // Built like the paper list, with a 0 in front for no choice. Quality n is kept as -n, the
    // form in which the slot stores it and the printer receives it.
    PrintQualityList.assign(1, 0);
    for (int n = 1; n <= 4; ++n) {
        if (!PrintQualityEnable[static_cast<size_t>(n)]) continue;
        cobQuality->addItem(Q(PrintQualityEntryText(n)));
        PrintQualityList.push_back(-n);
    }
    cobScale->clear();
    for (int k = 1; k <= kPrintScaleEntries; ++k) cobScale->addItem(Q(PrintScaleEntryText(k)));
    {
        // Filling would otherwise run the click handlers and repaint the strips. Entries 0 to 21
        // are added in order, so the list index is itself the number stored in the slot.
        const QSignalBlocker blockH(cobHeader);
        const QSignalBlocker blockF(cobFooter);
        cobHeader->clear();
        cobFooter->clear();
        for (int n = 0; n <= 21; ++n) {
            cobHeader->addItem(Q(HeaderFooterPresetCaption(n)));
            cobFooter->addItem(Q(HeaderFooterPresetCaption(n)));
        }
        cobHeader->setCurrentIndex(-1);
        cobFooter->setCurrentIndex(-1);
    }
    PictureBlankPaint_00();
    pctHeaderPaint();
    pctFooterPaint();

    if (s.PrinterOrientation == 1) optPage[0]->setChecked(true);
    // Position k in the counted-from-1 list is entry k - 1 of the combo box. If the stored paper
    // is not offered, nothing is selected and ChosenPaper returns 0.
    for (size_t k = 1; k < PaperSizeList.size(); ++k) {
        if (PaperSizeList[k] == s.PaperSize) {
            cobPaperSize->setCurrentIndex(static_cast<int>(k) - 1);
            break;
        }
    }
    NumberBoxSet(0, s.PaperWidth);
    NumberBoxSet(1, s.PaperHeight);
    cobQuality->setCurrentIndex(-1);
    for (size_t k = 1; k < PrintQualityList.size(); ++k)
        if (PrintQualityList[k] == s.PrintQuality) cobQuality->setCurrentIndex(static_cast<int>(k) - 1);
    chkPage[0]->setChecked(s.PrintOutPage[0] != 0);
    chkPage[1]->setChecked(s.PrintOutPage[1] != 0);
    cobScale->setCurrentIndex(PrintScaleListIndex(s.PrintOutScale));
    const float margins[6] = {s.BlankTop, s.BlankUnder, s.BlankLeft, s.BlankRight, s.BlankHeader, s.BlankFooter};
    for (int k = 0; k < 6; ++k) NumberBoxSet(2 + k, margins[k]);
    // A stored place the options cannot show leaves the first option chosen.
    if (s.PrintOutHPosition >= 0 && s.PrintOutHPosition <= 2) optHposition[s.PrintOutHPosition]->setChecked(true);
    if (s.PrintOutVPosition >= 0 && s.PrintOutVPosition <= 2) optVposition[s.PrintOutVPosition]->setChecked(true);
    SanplePosition();
    if (s.HeaderNumber >= 0 && s.HeaderNumber <= 21) cobHeader->setCurrentIndex(s.HeaderNumber);
    if (s.FooterNumber >= 0 && s.FooterNumber <= 21) cobFooter->setCurrentIndex(s.FooterNumber);

    Sheet& w = PageSheet();
    // The previews read these working copies, and cmdOK_Click copies them back, so Cancel leaves
    // the stored texts as they were. They are set before the dialog is shown, in time for the
    // repaint that its first activation brings.
    w.HeaderLeftTemp = w.HeaderLeft;
    w.HeaderCenterTemp = w.HeaderCenter;
    w.HeaderRightTemp = w.HeaderRight;
    w.FooterLeftTemp = w.FooterLeft;
    w.FooterCenterTemp = w.FooterCenter;
    w.FooterRightTemp = w.FooterRight;
}

int PAGEFORM::ChosenPaper() const {
    // With nothing chosen the index is -1, which becomes position 0 and gives the leading 0. An
    // index past the end gives 0 too.
    const int index = cobPaperSize->currentIndex() + 1;
    return index >= 0 && index < static_cast<int>(PaperSizeList.size()) ? PaperSizeList[static_cast<size_t>(index)] : 0;
}

void PAGEFORM::PapersizeFreeEnabledCheck() {
    // Width and length can be entered only for the user's own size; for other papers cmdOK_Click
    // looks the size up.
    const bool user = ChosenPaper() == vbPRPSUser;
    for (QWidget* w : {static_cast<QWidget*>(lblPaperWidth), static_cast<QWidget*>(pctWidth),
                       static_cast<QWidget*>(lblPaperHeight), static_cast<QWidget*>(pctHeight)})
        w->setVisible(user);
}

void PAGEFORM::SanplePosition() {
    const int h = optHposition[0]->isChecked() ? 0 : optHposition[1]->isChecked() ? 1 : 2;
    const int v = optVposition[0]->isChecked() ? 0 : optVposition[1]->isChecked() ? 1 : 2;
    // The place is kept in twips in the members and turned into pixels only for the move, so no
    // rounding gets back into the stored place.
    SampleLeftTwips = SampleLeft(h);
    SampleTopTwips = SampleTop(v);
    pctPrintTest->move(TwipsToPixels(SampleLeftTwips, ScreenTwipsX), TwipsToPixels(SampleTopTwips, ScreenTwipsY));
}

// Draws the page and its margin lines, with the line of the given member in black and a dot at
// each of its ends. Member 0 stands for no margin: line is then -1, no line is black and the dots
// are left out.
void PAGEFORM::PictureBlankPaint(int member) {
    const int line = member - 1;
    // A line that is already highlighted needs no new picture. The test for member > 0 must come
    // first, since member 0 would index the flags with -1.
    if (member > 0 && BlankLineShown[static_cast<size_t>(line)]) return;
    PictureBox& p = *blank_;
    p.Cls();
    p.Line(315, 315, 1815, 2115, kBlack, true, true);
    p.Line(300, 300, 1800, 2100, kWhite, true, true);
    p.Line(300, 300, 1800, 2100, kBlack, true);
    for (int k : kBlankDrawOrder) {
        const SketchSegment l = BlankSketchLine(k);
        p.Line(static_cast<float>(l.x1), static_cast<float>(l.y1), static_cast<float>(l.x2),
               static_cast<float>(l.y2), k == line ? kBlack : kGrey);
    }
    if (member == 0) return;
    const SketchSegment d = BlankSketchDots(line);
    // The solid fill is meant for the two end dots alone and is taken back after them, so later
    // circles on this picture are outlines again.
    p.FillStyle = vbFSSolid;
    p.FillColor = kBlack;
    p.Circle(static_cast<float>(d.x1), static_cast<float>(d.y1), 30, kBlack);
    p.Circle(static_cast<float>(d.x2), static_cast<float>(d.y2), 30, kBlack);
    p.FillStyle = vbFSTransparent;
    // Marks the line as shown. The flags of the other lines are cleared by NumberBox_GotFocus, not
    // here, so a new caller has to do the same.
    BlankLineShown[static_cast<size_t>(line)] = true;
}

// The strip reaches the lower border of the 975 high picture, so its open side looks cut off. The
// footer does the reverse: it starts at the upper border and ends at 810, leaving grey below the
// page's edge.
void PAGEFORM::pctHeaderPaint() { PageEdgeBand(*htext_, 150, 975, true); }

void PAGEFORM::pctFooterPaint() { PageEdgeBand(*ftext_, 0, 810, false); }

// Repaints one strip from nothing: the empty page first, then up to three texts at left, centre
// and right. The place names carry H_ or F_ in front, which tells the placing whether the text is
// for the header or the footer.
void PAGEFORM::HeaderFooterShowBand(bool header, int number) {
    const Sheet& s = PageSheet();
    PictureBox& box = header ? *htext_ : *ftext_;
    if (header) pctHeaderPaint();
    else pctFooterPaint();
    const char* places[3] = {"Left", "Center", "Right"};
    const std::string prefix = header ? "H_" : "F_";
    const std::string texts[3] = {header ? s.HeaderLeftTemp : s.FooterLeftTemp,
                                  header ? s.HeaderCenterTemp : s.FooterCenterTemp,
                                  header ? s.HeaderRightTemp : s.FooterRightTemp};
    // Entry 0 and an index of -1 (nothing chosen) leave the empty strip painted above.
    if (number < 1) return;
    for (int k = 0; k < 3; ++k) {
        // Number 1 takes the working copies of the user's own texts, higher numbers the built-in
        // presets.
        const std::string tmpl = number == 1 ? texts[k] : HeaderFooterPreset(number, places[k], header ? "H" : "F");
        HeaderFooterTextShow(tmpl, prefix + places[k], box);
    }
}

void PAGEFORM::HeaderFooterPaint2cobListIndex() {
    HeaderFooterShowBand(true, cobHeader->currentIndex());
    HeaderFooterShowBand(false, cobFooter->currentIndex());
}

void PAGEFORM::HeaderFooterTextShow(const std::string& TempText, const std::string& TextPoistion,
                                    PictureBox& TempControl) {
    // An empty text, or a place name that is not recognised, draws nothing and leaves the font
    // untouched.
    if (TempText.empty()) return;
    PreviewPlace place{};
    if (!PreviewPlaceFromText(TextPoistion, place)) return;
    const Sheet& s = PageSheet();
    // Every text starts from the preview's own font, so a repaint gives the same picture.
    TemplateFont font{kPreviewFontName, kPreviewFontSize, false, false};
    const std::string line = TemplateShownText(TempText, font, PreviewFields(s));
    const int orientation = optPage[0]->isChecked() ? vbPRORPortrait : vbPRORLandscape;
    // The same factor shrinks the font and the margins, so the text keeps its proportion to the
    // page. It comes from the paper and orientation chosen in the dialog at this moment, not only
    // from the stored ones.
    const float r = PreviewScale(
        PreviewPaperWidthTwips(ChosenPaper(), orientation, s.PaperSize, s.PaperWidth, s.PaperHeight));
    // The font has to be on the control before TextWidth and TextHeight are asked, since both
    // measure with it and the placing depends on the result.
    TempControl.FontName = font.name;
    TempControl.FontSize = font.size * r;
    TempControl.FontBold = font.bold;
    TempControl.FontItalic = font.italic;
    // Margins are read from the boxes and not from the slot, so the preview follows numbers that
    // OK has not stored yet.
    const double L = PreviewTwips(TextValue(txtLeft->text().toStdString()), r);
    const double R = PreviewTwips(TextValue(txtRight->text().toStdString()), r);
    const double H = PreviewTwips(TextValue(txtHeader->text().toStdString()), r);
    const double F = PreviewTwips(TextValue(txtFooter->text().toStdString()), r);
    const double W = TempControl.TextWidth(line);
    const double T = TempControl.TextHeight(line);
    const PreviewTextPos p = PreviewTextPlace(place, L, R, H, F, W, T);
    // The white ground goes down before the text and covers exactly its measured size, wiping out
    // whatever was drawn there earlier.
    if (p.backing)
        TempControl.Line(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.x + W),
                         static_cast<float>(p.y + T), kWhite, true, true);
    TempControl.CurrentX = static_cast<float>(p.x);
    TempControl.CurrentY = static_cast<float>(p.y);
    // Black, as on the page: the theme's text colour could be white on the white page.
    TempControl.ForeColor = kBlack;
    TempControl.Print(line);
    TempControl.FontName = kPreviewFontName;
    TempControl.FontSize = kPreviewFontSize;
    TempControl.FontBold = false;
    TempControl.FontItalic = false;
}

void PAGEFORM::cobHeader_Click() {
    // Entry 1 only brings up the edit button. The strip keeps its picture until the window is
    // activated again or the timer finds an answer in the hidden label.
    const bool user = cobHeader->currentIndex() == 1;
    cmdHeader->setVisible(user);
    if (!user) HeaderFooterPaint2cobListIndex();
}

void PAGEFORM::cobFooter_Click() {
    const bool user = cobFooter->currentIndex() == 1;
    cmdFooter->setVisible(user);
    if (!user) HeaderFooterPaint2cobListIndex();
}

// The caption is the only argument that differs between the two calls, so it also tells the editor
// which text is meant and must not be reworded on one side alone.
void PAGEFORM::cmdHeader_Click() { HeaderFooterEditShow("ﾍｯﾀﾞｰの編集", lblHeaderFooterSetOk); }
void PAGEFORM::cmdFooter_Click() { HeaderFooterEditShow("ﾌｯﾀｰの編集", lblHeaderFooterSetOk); }

void PAGEFORM::cmdPrinter_Click() { PrintSetupDialog(); }

void PAGEFORM::Timer1_Timer() {
    // A label text other than 1 or 2 is ignored. The strip is repainted with number 1, whatever
    // its list shows, and the label goes back to "0" so that one answer is handled once.
    const double code = Val(lblHeaderFooterSetOk->text().trimmed().toStdString());
    if (code != 1 && code != 2) return;
    HeaderFooterShowBand(code == 1, 1);
    lblHeaderFooterSetOk->setText("0");
}

// Copies the controls to the slot and the printer, then closes. PageSetupMode has to be read
// before done, which sets it to 2.
void PAGEFORM::cmdOK_Click() {
    Sheet& s = PageSheet();
    PrinterObject& printer = Printer();
    s.PrinterOrientation = optPage[0]->isChecked() ? vbPRORPortrait : vbPRORLandscape;
    printer.SetOrientation(s.PrinterOrientation);
    // With no paper chosen (the stored one is not offered) the slot keeps its paper and the
    // printer keeps its own.
    const int paper = ChosenPaper();
    if (paper != 0) {
        s.PaperSize = paper;
        printer.SetPaperSize(paper);
        if (paper == vbPRPSUser) {
            s.PaperWidth = PaperLengthStored(TextValue(txtWidth->text().toStdString()));
            s.PaperHeight = PaperLengthStored(TextValue(txtHeight->text().toStdString()));
            printer.SetWidth(CLng(s.PaperWidth * 57.6));
            printer.SetHeight(CLng(s.PaperHeight * 57.6));
        } else {
            int width = 0;
            int height = 0;
            // The size is turned for a lying page, so PaperWidth is the side across the page as it
            // is printed: 210 by 297 mm is stored as 297 by 210. If no size is found, the slot
            // keeps the width and height it had.
            if (PaperTwips(paper, width, height)) {
                if (s.PrinterOrientation == vbPRORLandscape) std::swap(width, height);
                s.PaperWidth = PaperMillimetresOfTwips(width);
                s.PaperHeight = PaperMillimetresOfTwips(height);
            }
        }
    }
    // No lower check is needed, as an index of -1 becomes 0 and reads the leading 0 of the list.
    // Unlike the paper, that 0 is stored and passed on to the printer.
    const int quality = cobQuality->currentIndex() + 1;
    s.PrintQuality = quality < static_cast<int>(PrintQualityList.size()) ? PrintQualityList[static_cast<size_t>(quality)] : 0;
    printer.SetPrintQuality(s.PrintQuality);
    s.PrintOutPage[0] = chkPage[0]->isChecked() ? 1 : 0;
    s.PrintOutPage[1] = chkPage[1]->isChecked() ? 1 : 0;
    // Entries go in tenths: index 4 gives 0.5 and index 9 gives 1.0.
    const float scale = static_cast<float>(cobScale->currentIndex() + 1) / 10;
    // Mode 0 stores the scale with the sheet, mode 1 only in the shared PrintScale. In any other
    // mode the choice is dropped.
    if (PageSetupMode == 0) s.PrintOutScale = scale;
    else if (PageSetupMode == 1) PrintScale = scale;
    float* margins[6] = {&s.BlankTop, &s.BlankUnder, &s.BlankLeft, &s.BlankRight, &s.BlankHeader, &s.BlankFooter};
    // The texts are read, not the bars, because Enter can press OK while a box still has the focus
    // and NumberBox_LostFocus has not yet run.
    for (int k = 0; k < 6; ++k) *margins[k] = MarginStored(TextValue(boxes_[static_cast<size_t>(2 + k)].txt->text().toStdString()));
    s.PrintOutHPosition = optHposition[0]->isChecked() ? 0 : optHposition[1]->isChecked() ? 1 : 2;
    s.PrintOutVPosition = optVposition[0]->isChecked() ? 0 : optVposition[1]->isChecked() ? 1 : 2;
    // A stored number the lists cannot show stays as it was.
    if (cobHeader->currentIndex() >= 0) s.HeaderNumber = cobHeader->currentIndex();
    if (cobFooter->currentIndex() >= 0) s.FooterNumber = cobFooter->currentIndex();
    s.HeaderLeft = s.HeaderLeftTemp;
    s.HeaderCenter = s.HeaderCenterTemp;
    s.HeaderRight = s.HeaderRightTemp;
    s.FooterLeft = s.FooterLeftTemp;
    s.FooterCenter = s.FooterCenterTemp;
    s.FooterRight = s.FooterRightTemp;
    // Follows the storing, so an open picture window shows its status with the new settings in
    // place.
    if (PictureFormOpen()) PictureStatusShow();
    // Only slots below kPageSlot count as courses here; for the others neither the key box's focus
    // nor the changed mark is touched.
    if (PageSheetNo >= 0 && PageSheetNo < kPageSlot) {
        KeyFocusReturn = true;
        // The page settings are saved with the course: the close question has to know.
        s.SheetChanged = true;
    }
    done(Accepted);
}

void PAGEFORM::cmdCancel_Click() { done(Rejected); }

// OK, Cancel, Esc and the close box all end here, so the timer is stopped and the mode reset
// whichever way the dialog closes.
void PAGEFORM::done(int result) {
    PageSetupMode = 2;
    Timer1->stop();
    QDialog::done(result);
}

// PageSheetNo has to be set before the call, because the constructor already loads that slot, and
// PageSetupMode before OK can be pressed. The mode is 2 again on return.
void PageFormShow() {
    PAGEFORM dialog;
    DialogExec(dialog);
    PageSetupMode = 2;
}
