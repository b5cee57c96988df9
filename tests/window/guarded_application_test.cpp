// What escapes an event handler of the window never reaches Qt's event loop:
// one box in the program's words, then the program ends with exit 1.

#include "window/guarded_application.h"

#include <QEvent>
#include <QObject>
#include <QTest>
#include <QTimer>
#include <functional>
#include <new>
#include <stdexcept>
#include <system_error>

#include "support/scripted_message_boxes.h"
#include "wording/failure_messages.h"

namespace kj {

// An object whose events throw what it is given.
class Thrower : public QObject {
  public:
    // The callable is kept by value, so it lives as long as the object whose events run it.
    explicit Thrower(std::function<void()> raise) : raise_(std::move(raise)) {}
    bool event(QEvent* event) override {
        // Only QEvent::User throws. Other events Qt delivers to this object go on to QObject, so
        // the exception comes at the one moment the test chooses.
        if (event->type() == QEvent::User) raise_();
        return QObject::event(event);
    }

  private:
    std::function<void()> raise_;
};

class GuardedApplicationTest : public QObject {
    Q_OBJECT

  private slots:
    // Each row's number picks a branch of the switch in the test slot. The expected text comes
    // from DescribeFailure itself, so the rows check which reason reaches the box, not how the
    // wording reads.
    void EndsWithOneBoxInTheProgramsWords_data() {
        QTest::addColumn<int>("thrown");
        QTest::addColumn<QString>("expected");
        auto expected = [](std::error_code reason) {
            Failure failure{FailureKind::Unexpected};
            failure.error = reason;
            return QString::fromStdU16String(DescribeFailure(failure));
        };
        // std::bad_alloc carries no error code, yet it must read as not_enough_memory would.
        QTest::newRow("out of memory")
            << 0 << expected(std::make_error_code(std::errc::not_enough_memory));
        QTest::newRow("a system error")
            << 1 << expected(std::make_error_code(std::errc::no_space_on_device));
        // An empty error_code stands for no known reason: the runtime_error's own text must not
        // show, and the thrown int 7 in the next row ends in the same words.
        QTest::newRow("the library's words") << 2 << expected({});
        QTest::newRow("not an exception") << 3 << expected({});
    }

    void EndsWithOneBoxInTheProgramsWords() {
        QFETCH(int, thrown);
        QFETCH(QString, expected);
        Thrower thrower([thrown] {
            switch (thrown) {
                case 0:
                    throw std::bad_alloc();
                case 1:
                    throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
                case 2:
                    throw std::runtime_error("words the user would not read");
                default:
                    throw 7;
            }
        });
        test::ScriptedMessageBoxes boxes;
        // The cast holds because main builds a GuardedApplication before qExec runs the slots.
        auto& application = static_cast<GuardedApplication&>(*QCoreApplication::instance());
        application.SetBoxes(&boxes);
        // The timer fires once exec() is running. Posting from it, rather than throwing in it,
        // makes the exception come out of the loop's delivery of an event. Qt owns the posted
        // event and deletes it.
        QTimer::singleShot(0, &thrower, [&thrower] {
            QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
        });

        QCOMPARE(QCoreApplication::exec(), 1);

        // QCOMPARE leaves the slot on a mismatch, so the size is settled before shown()[0] is
        // read.
        QCOMPARE(boxes.shown().size(), std::size_t{1});
        QCOMPARE(QString::fromStdU16String(boxes.shown()[0].text), expected);
        QCOMPARE(boxes.shown()[0].style, int{kStyleCritical});
        // The boxes are local to this slot and the application outlives them, so it must not keep
        // their address.
        application.SetBoxes(nullptr);
    }
};

}  // namespace kj

int main(int argc, char** argv) {
    kj::GuardedApplication application(argc, argv);
    kj::GuardedApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "guarded_application_test.moc"
