#pragma once
// The chooser of a new promotion's kind: four options and "Pilih".
#include <QDialog>
#include <QRadioButton>

class frmPromosi : public QDialog {
    Q_OBJECT
public:
    explicit frmPromosi(QWidget* parent = nullptr);
    // The kind chosen, 1 to 4 (0 until "Pilih" is pressed).
    int Kind() const { return kind_; }
    void cmdPilih_Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRadioButton* opt[4] = {};
    int kind_ = 0;
};
