/*
 * Shows one help topic at a time from its own copy of the help file. The buttons, the links, F1
 * and the two public entry points all end in display, which settles the topic number, records the
 * topic being left, fills the browser and refreshes the Back button. Back takes the last number
 * off the history and calls display without recording.
 */
#include "shell/help_window.h"

#include "platform/qt_text.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

THelpWindow::THelpWindow() {
    setWindowTitle(QStringLiteral("Quillbee Help"));
    resize(520, 560);
    browser_ = new QTextBrowser(this);
    // With link opening off the browser only reports a click, and the anchorClicked handler below
    // acts on it.
    browser_->setOpenLinks(false);
    contentsButton_ = new QPushButton(QStringLiteral("&Contents"), this);
    backButton_ = new QPushButton(QStringLiteral("&Back"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contentsButton_);
    buttons->addWidget(backButton_);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);

    QObject::connect(contentsButton_, &QPushButton::clicked, this,
                     [this] { display(file_.contentsTopic(), true); });
    QObject::connect(backButton_, &QPushButton::clicked, this, [this] {
        if (history_.empty())
            return;
        const int previous = history_.back();
        history_.pop_back();
        display(previous, false);
    });
    QObject::connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        const QString target = link.toString();
        // "topic:12" gives 12; text that is no number gives 0, which display replaces by the
        // contents unless the file has a topic 0.
        if (target.startsWith(QStringLiteral("topic:")))
            display(target.mid(6).toInt(), true);
    });
}

void THelpWindow::showTopic(const HelpFile& file, int topic) {
    file_ = file;
    display(topic, shown_ != 0);
}

void THelpWindow::showContents(const HelpFile& file) {
    showTopic(file, file.contentsTopic());
}

void THelpWindow::display(int topic, bool remember) {
    if (!file_.topic(topic))
        topic = file_.contentsTopic();
    const HelpTopic* shown = file_.topic(topic);
    if (!shown)
        return;
    // The comparison needs the number after the fallback above. With 5 shown, opening 7 pushes 5,
    // and opening 5 again pushes nothing.
    if (remember && shown_ != 0 && shown_ != topic)
        history_.push_back(shown_);
    shown_ = topic;
    const QString title = platform::toQString(shown->title).toHtmlEscaped();
    browser_->setHtml(QStringLiteral("<h2>") + title + QStringLiteral("</h2>") +
                      platform::toQString(helpBodyHtml(shown->body)));
    setWindowTitle(QStringLiteral("Quillbee Help - ") + platform::toQString(shown->title));
    backButton_->setEnabled(!history_.empty());
}

void THelpWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        display(file_.contentsTopic(), true);
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
