/*
 * Shows real message boxes and checks that the stay-on-top flag follows the platform switch. A
 * timer started before the box answers it from inside the box's own event loop; without it the
 * call would wait for a user. The suite shares one application, and the switch is turned off after
 * each test.
 */
#include "platform/dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace {

class MessageBoxesOnTopTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // QApplication keeps a reference to argc and uses argv for as long as it lives, so both
        // are static.
        static int argc = 1;
        static char name[] = "platform_tests";
        static char* argv[] = {name, nullptr};
        app = new QApplication(argc, argv);
    }
    static void TearDownTestSuite() {
        delete app;
        app = nullptr;
    }
    void TearDown() override { platform::setMessageBoxesOnTop(false); }

    // Shows a real box and reports whether it stayed on top; the box is answered at once.
    static bool shownOnTop() {
        bool onTop = false;
        QTimer answer;
        // The timer repeats, so a tick that comes before the box is up finds no modal box, does
        // nothing, and a later one answers.
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
                box->accept();
            }
        });
        answer.start(1);
        platform::messageBox({"Note", "Quillbee", platform::MessageIcon::Information,
                              platform::MbOk});
        return onTop;
    }

    static inline QApplication* app = nullptr;
};

TEST_F(MessageBoxesOnTopTest, BoxesStayOnTopOnlyWhileAsked) {
    EXPECT_FALSE(shownOnTop());
    platform::setMessageBoxesOnTop(true);
    EXPECT_TRUE(platform::messageBoxesOnTop());
    EXPECT_TRUE(shownOnTop());
    platform::setMessageBoxesOnTop(false);
    EXPECT_FALSE(shownOnTop());
}

} // namespace
