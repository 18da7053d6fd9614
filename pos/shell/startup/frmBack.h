#pragma once
// The background window: covers the screen with the program's logo tiled on
// dark blue; the other windows open over it.
#include <QLabel>
#include <QWidget>

class frmBack : public QWidget {
    Q_OBJECT
public:
    explicit frmBack(QWidget* parent = nullptr);

    QSize TileSize() const { return tile_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* picBgd = nullptr;  // the window's picture
    void Form_Load();
    QSize tile_{32, 32};  // the tile box's own size, kept when there is no logo
};
