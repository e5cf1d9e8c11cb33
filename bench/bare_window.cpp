// A bare Qt window for the benchmarks to hold the program against: a menu bar, a toolbar and a
// surface that fills the rest, painted from one image the size of the screen, with nothing
// else behind it. It follows the pointer (mouse tracking) as the program's table does and does
// nothing with it; with --follow it repaints, at every step of a drag, a card-sized area at the
// pointer and the one it left, in one paint: the least a Qt window that moves a card can do.
//   bare_window [--follow] [x y width height]   (without a geometry it opens maximized, as
//                                                the program's first start does)

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QToolBar>

#include <cstdlib>
#include <cstring>

namespace {

class Surface : public QWidget {
public:
    Surface(QSize size, bool follow) : image_(size, QImage::Format_RGB32), follow_(follow) {
        image_.fill(QColor(0, 128, 0));
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        for (const QRect& r : event->region()) {
            painter.setClipRect(r);
            painter.drawImage(r.topLeft(), image_, r);
        }
    }
    void mousePressEvent(QMouseEvent* event) override {
        card_ = QRect(event->position().toPoint(), QSize(71, 96));
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (!follow_ || !(event->buttons() & Qt::LeftButton))
            return;
        const QRect left = card_;
        card_.moveTopLeft(event->position().toPoint());
        repaint(QRegion(left) + card_);
    }

private:
    QImage image_;
    bool follow_;
    QRect card_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const bool follow = argc > 1 && std::strcmp(argv[1], "--follow") == 0;
    if (follow) {
        --argc;
        ++argv;
    }
    QMainWindow window;
    window.setWindowTitle("Bare window");
    const char* menus[] = {"&Game", "&Play", "&Statistics", "&Options", "&Help"};
    for (const char* title : menus) {
        QMenu* menu = window.menuBar()->addMenu(title);
        for (int i = 1; i <= 6; ++i)
            menu->addAction(QString("Item %1").arg(i));
    }
    QToolBar* toolbar = window.addToolBar("Tools");
    const QStyle::StandardPixmap icons[] = {
        QStyle::SP_FileIcon,         QStyle::SP_DirOpenIcon,        QStyle::SP_BrowserReload,
        QStyle::SP_DialogSaveButton, QStyle::SP_ArrowBack,          QStyle::SP_ArrowForward,
        QStyle::SP_MediaPlay,        QStyle::SP_FileDialogInfoView, QStyle::SP_DialogHelpButton,
        QStyle::SP_DialogCloseButton};
    for (QStyle::StandardPixmap icon : icons)
        toolbar->addAction(window.style()->standardIcon(icon), "");
    window.setCentralWidget(new Surface(window.screen()->size(), follow));
    if (argc >= 5) {
        window.setGeometry(std::atoi(argv[1]), std::atoi(argv[2]), std::atoi(argv[3]),
                           std::atoi(argv[4]));
        window.show();
    } else {
        window.showMaximized();
    }
    return QApplication::exec();
}
