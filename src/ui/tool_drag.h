#pragma once
// Dragging a floating bar of the main window: a press with any mouse button on a bar, on one
// of its labels or on the free part of its tool bar starts the drag of that bar at once; an
// outline of the bar's size follows the pointer; the release over the dock or one of its
// controls drops the bar there (KORVAN::ToolDrop), a release anywhere else changes nothing, and
// leaving the dock across its right or bottom edge cancels the drag. Every move over the scale
// box drops the bar and arranges. The keys of the tool bars, the combo boxes, the palette
// buttons and the remove button start no drag.
class KORVAN;
class QRubberBand;
class QWidget;

// Watches the window's bar controls for the presses that start a drag.
void ToolDragInstall(KORVAN* window);

// The bar being dragged (nullptr when none) and the outline that follows the pointer.
QWidget* ToolDragSource();
QRubberBand* ToolDragOutline();
