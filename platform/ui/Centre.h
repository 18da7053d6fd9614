#pragma once
class QWidget;

namespace ui {
// Centres a window on the screen it is on (the primary screen when none).
void CentreOnScreen(QWidget* window);
}  // namespace ui
