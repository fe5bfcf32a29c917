#pragma once
// The course information dialog: a read-only summary of the active sheet, with the parts used
// in its course against the parts owned, per category.
#include <array>

#include "ui/option_dialog.h"

class INFOFORM : public OptionDialog {
public:
    explicit INFOFORM(QWidget* parent = nullptr);

    QLabel* lblCourseName = nullptr;
    QLabel* lblMaker = nullptr;
    QLabel* lblAddDate = nullptr;
    QLabel* lblUpDate = nullptr;
    QLabel* lblRoom = nullptr;
    QLabel* lblScale = nullptr;
    QLabel* lblCircuitType = nullptr;
    QLabel* lblRaning = nullptr;
    std::array<QLabel*, 10> lblTotalTitle{};
    std::array<QLabel*, 10> lblParts{};
    std::array<QLabel*, 10> lblTotal{};

    // The parts used per category (kind digit - 1) of the active sheet's course.
    std::array<long, 11> PartsUsed{};
    void PartsCountValueSet();
    // Fills every label.
    void Form_Activate();

protected:
    void showEvent(QShowEvent* event) override;
};
