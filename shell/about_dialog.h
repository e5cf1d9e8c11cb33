#pragma once
// The About box: the version, the maker's addresses and the usage notice.

#include "shell/info_dialog_widgets.h"

#include <QPlainTextEdit>
#include <QPushButton>

class TfrmAbout : public QDialog {
public:
    explicit TfrmAbout(QWidget* owner);

    QLabel* lblVersion;
    LinkLabel* lblWeb;
    LinkLabel* lblSupport;
    LinkLabel* lblMail;
    LinkLabel* lblMailMark;
    QPlainTextEdit* memLic;
    QPushButton* btnUpgrade;
    QPushButton* btnOK;

    void FormActivate();
    void lblWebClick();
    void lblSupportClick();
    void lblMailClick();
    void lblMailMarkClick();
    void btnUpgradeClick();
    void btnOKClick();
    void FormClose();
    // Bound to no control.
    void SpeedButton1Click() {}

    void done(int result) override;

protected:
    bool event(QEvent* event) override;

private:
    LinkLabel* addLinkRow(int top, const char* icon, const char* caption,
                          const std::string& address);

    bool soundPlayed_ = false;
};

// The About command: the box built under the hourglass, shown modally and freed.
void showAboutDialog(QWidget* owner);
