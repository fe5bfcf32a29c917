#pragma once
// The part colour dialog: the border colour and the two parts colours of every part group, for
// the screen set and the print set, and the sheet ground colour, on a working copy of the
// colour table, with a sample part. OK stores the copy and writes the colour file; a colour
// chosen with a "..." picker goes into the colour table at once.
#include <cstdint>
#include <functional>
#include <memory>

#include "catalogue/colors.h"
#include "ui/option_dialog.h"

class PictureBox;
class PictureView;
class QComboBox;
class QGroupBox;

class COLOROPT : public OptionDialog {
public:
    explicit COLOROPT(QWidget* parent = nullptr);
    ~COLOROPT() override;

    QComboBox* cobType = nullptr;
    QComboBox* cobParts = nullptr;
    PictureView* pctParts = nullptr;
    QGroupBox* frmBack = nullptr;
    QLineEdit* txtBack = nullptr;
    QLabel* lblBack = nullptr;
    QPushButton* cmdBacK = nullptr;
    QGroupBox* frmBorder = nullptr;
    QLineEdit* txtBorder = nullptr;
    QLabel* lblBorder = nullptr;
    QPushButton* cmdBorDer = nullptr;
    QGroupBox* frmParts1 = nullptr;
    QLineEdit* txtParts1 = nullptr;
    QLabel* lblParts1 = nullptr;
    QPushButton* cmdParts1 = nullptr;
    QGroupBox* frmParts2 = nullptr;
    QLineEdit* txtParts2 = nullptr;
    QLabel* lblParts2 = nullptr;
    QPushButton* cmdParts2 = nullptr;

    // The working copy, laid out as the colour table.
    PartColorTable TempPartsColor{};
    int32_t TempBackColor = 0;
    bool ColorLoadDone = false;

    void BackColorRefresh();
    void BorderColorRefresh();
    void ColorDataSave();
    int32_t HexLong(int32_t TempColor);
    std::string HexText(int32_t TempColor);
    void MainColor2TempColor();
    int32_t GetPartsColor(int TypeIndex);
    void Parts1ColorRefresh();
    void Parts2ColorRefresh();
    void PartsTempPaint();
    void SetPartsColor(int TypeIndex, int32_t TypeColor);
    void TempColor2MainColor();

    // The "..." colour pickers: a part colour (TypeIndex 0..2) and the ground colour.
    void cmdPicker_Click(int TypeIndex);
    void cmdBacK_Click();

    // The sample part's picture.
    PictureBox& SamplePicture() { return *sample_; }
    // The part group and the colour set the two lists choose.
    int ChosenGroup() const;
    int ChosenSet() const;

protected:
    bool OkClick() override;
    void showEvent(QShowEvent* event) override;

private:
    // One refresh routine over the three part colour boxes.
    void PartColorRefresh(int TypeIndex);
    QLineEdit* PartBox(int TypeIndex) const;
    QLabel* PartSwatch(int TypeIndex) const;
    // Reads a box's colour. A refused number gives the message, then the box shows what
    // shownOnRefusal gives and keeps the focus.
    bool BoxColorRead(QLineEdit* box, int32_t& value, const std::function<std::string()>& shownOnRefusal);
    std::unique_ptr<PictureBox> sample_;
    bool refreshing_ = false;
    bool refused_ = false;   // the last refresh refused its number
};

// The number error of the colour boxes: OK only, no icon, the application's default title.
inline constexpr const char* kColorNumberErrorText = "指定された数値が不正です。入力し直してください。";
