#pragma once
// The newsletter offer and the sign-up dialog it opens.

#include "shell/info_dialog_widgets.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

class TfrmNews : public QDialog {
public:
    explicit TfrmNews(QWidget* owner);

    QLabel* imgNewsletter;
    QLabel* lblDesc1;
    QCheckBox* chkNotDisplay;
    QPushButton* btnSend;
    QPushButton* btnCancel;

    void FormCreate();
    void btnSendClick();
    void btnCancelClick();
};

class TfrmNews2 : public QDialog {
public:
    explicit TfrmNews2(QWidget* owner);

    QLabel* imgNewsletter;
    QLabel* lblEmail;
    QLineEdit* edtWhere;
    LinkLabel* lblWWW;
    QPushButton* btnOK;
    QPushButton* btnCancel;

    void FormCreate();
    void btnOKClick();
    void lblWWWClick();
    void btnCancelClick();
};

// The longest "Downloaded from:" text taken.
inline constexpr int kDownloadedFromLength = 60;

// The newsletter offer, built under the hourglass, shown modally and freed; with checkBox
// false its "Don't show this message box again" stays hidden. True when that box was ticked.
bool showNewsletterOffer(QWidget* owner, bool checkBox);
