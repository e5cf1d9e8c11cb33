#pragma once
// The advice box, shown until the player asks not to see that advice again.

#include "shell/info_dialog_widgets.h"

#include <QCheckBox>
#include <QPushButton>
#include <QStackedWidget>

class TfrmMsgAdvice : public QDialog {
public:
    explicit TfrmMsgAdvice(QWidget* owner);

    // Page 0 "Color", page 1 "640x480": one picture each.
    QStackedWidget* Notebook1;
    QLabel* lblMessage;
    QCheckBox* chkNotDisplay;
    QPushButton* btnOK;

    void FormCreate();
    void btnOKClick();
    void FormClose();

    void done(int result) override;
    // Only OK closes the box: Escape and the window's close do nothing.
    void reject() override {}
};

// Shows text with the picture of page unless key of section Show_Messages is "N"; a tick in
// the box writes "N" there.
void fnShowAdviceOnce(const std::string& text, const std::string& key, int page);
