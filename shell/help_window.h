#pragma once
// The help window: one topic of the help file at a time, with its links, a way back and the
// contents. F1 inside it shows the contents.

#include "shell/help_file.h"

#include <QWidget>

#include <vector>

class QPushButton;
class QTextBrowser;

class THelpWindow : public QWidget {
public:
    THelpWindow();

    // Shows the topic; a number the file lacks shows the contents.
    void showTopic(const HelpFile& file, int topic);
    void showContents(const HelpFile& file);
    // The topic shown; 0 before the first.
    int shownTopic() const { return shown_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void display(int topic, bool remember);

    HelpFile file_;
    QTextBrowser* browser_ = nullptr;
    QPushButton* contentsButton_ = nullptr;
    QPushButton* backButton_ = nullptr;
    std::vector<int> history_;
    int shown_ = 0;
};
