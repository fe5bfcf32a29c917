#pragma once
// The parts-owned dialog: how many circuit sets of each kind and how many extra parts of each
// category the user owns for the active sheet's course, with the totals per category.
#include <array>

#include "ui/option_dialog.h"

class QGroupBox;
class QScrollBar;

class PARTCUNT : public OptionDialog {
public:
    explicit PARTCUNT(QWidget* parent = nullptr);

    static constexpr int kRows = 5;
    QLabel* lblCircuitTypeTitle = nullptr;
    QLabel* lblCircuitType = nullptr;
    QGroupBox* frmCircuit = nullptr;
    std::array<QLabel*, kRows> lblCircuit{};
    std::array<QLineEdit*, kRows> txtCircuit{};
    // Spin buttons: range -32767 to 0, the count being minus the value.
    std::array<QScrollBar*, kRows> spnCircuit{};
    QScrollBar* vsCircuit = nullptr;
    QGroupBox* frmParts = nullptr;
    std::array<QLabel*, kRows> lblParts{};
    std::array<QLineEdit*, kRows> txtParts{};
    std::array<QScrollBar*, kRows> spnParts{};
    QScrollBar* vsParts = nullptr;
    std::array<QLabel*, 10> lblTotalTitle{};
    std::array<QLabel*, 10> lblTotal{};

    // The working copies of the sheet's counts, and the set or category each row shows.
    std::array<int, 10> TempCircuitCount{};
    std::array<int, 10> TempPartsCount{};
    std::array<int, kRows> CircuitRowIndex{};
    std::array<int, kRows> PartsRowIndex{};

    void lblPartsCaptionSeting(int index);
    void PartsTotalCalc();
    void lblCircuitCaptionSeting(int index);

    void txtCircuit_Change(int row);
    void txtParts_Change(int row);
    void spnCircuit_Change(int row);
    void spnParts_Change(int row);
    void spnCircuit_GotFocus(int row);

protected:
    bool OkClick() override;

private:
    // One routine over the two lists (circuits true: the circuit sets).
    void RowsFill(bool circuits, int position);
    int CircuitType() const;
};
