// What escapes an event handler of the window never reaches Qt's event loop:
// the window's guard shows it, and the program ends with exit 1.

#include "window-qt/guarded_application.h"

#include <QEvent>
#include <QObject>
#include <QTest>
#include <QTimer>
#include <new>

#include "support/scripted_message_boxes.h"
#include "wording/failure_messages.h"

namespace kj {

// An object whose user events throw.
class Thrower : public QObject {
  public:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) throw std::bad_alloc();
        return QObject::event(event);
    }
};

class GuardedApplicationTest : public QObject {
    Q_OBJECT

  private slots:
    void AnEscapingExceptionEndsTheProgramThroughTheGuard() {
        test::ScriptedMessageBoxes boxes;
        form::UnexpectedEnd guard(boxes);
        auto& application = static_cast<GuardedApplication&>(*QCoreApplication::instance());
        application.SetGuard(&guard);
        Thrower thrower;
        QTimer::singleShot(0, &thrower, [&thrower] {
            QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
        });

        QCOMPARE(QCoreApplication::exec(), 1);

        Failure failure{FailureKind::Unexpected};
        failure.error = std::make_error_code(std::errc::not_enough_memory);
        QCOMPARE(boxes.shown().size(), std::size_t{1});
        QCOMPARE(QString::fromStdU16String(boxes.shown()[0].text),
                 QString::fromStdU16String(DescribeFailure(failure)));
        application.SetGuard(nullptr);
    }
};

}  // namespace kj

int main(int argc, char** argv) {
    kj::GuardedApplication application(argc, argv);
    kj::GuardedApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "guarded_application_test.moc"
