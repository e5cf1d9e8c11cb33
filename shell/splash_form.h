#pragma once
// The splash window shown while the program starts: the header band, the splash picture, the
// edition and its logo, and the maker's notice.

#include <QWidget>

class QLabel;

class TfrmSplashForm : public QWidget {
public:
    TfrmSplashForm();

    QLabel* imgShareware = nullptr;
    QLabel* imgTessaly = nullptr;
    QLabel* imgQuillbee = nullptr;
    QLabel* lblEdition = nullptr;

    // Shows the edition's logo and label.
    void FormCreate();

protected:
    void showEvent(QShowEvent* event) override;
};
