#include "pos/shell/startup/frmBack.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>

#include "platform/win/Paths.h"

frmBack::frmBack(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName("frmBack");
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 64));
    setPalette(pal);
    picBgd = new QLabel(this);
    picBgd->setObjectName("picBgd");
    picBgd->move(0, 0);
}

void frmBack::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (picBgd->pixmap().isNull()) Form_Load();
}

void frmBack::Form_Load() {
    try {
        // Maximised, and sized to the screen itself: a till may run its
        // display without a window manager, which alone maximises a window.
        setWindowState(windowState() | Qt::WindowMaximized);
        if (const QScreen* s = QGuiApplication::primaryScreen()) setGeometry(s->geometry());
        QImage picTile;
        if (picTile.load(QString::fromStdString(win::MapPath(win::ProgramFolder() + "\\logo.bmp"))))
            tile_ = picTile.size();
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QSize area = screen ? screen->geometry().size() : QSize(1024, 768);
        QPixmap bgd(area.expandedTo(size()));
        bgd.fill(QColor(0, 0, 64));
        if (!picTile.isNull()) {
            QPainter p(&bgd);
            for (int x = 0; x <= bgd.width(); x += tile_.width())
                for (int y = 0; y <= bgd.height(); y += tile_.height()) p.drawImage(x, y, picTile);
        }
        picBgd->setPixmap(bgd);
        picBgd->resize(bgd.size());
    } catch (...) {
        // Every error of the load is ignored: the window shows its colour.
    }
}
