// What escapes a window's event: one box in the program's words, whatever was
// thrown, and exit 1; a failure while that box is open ends without another.

#include "form/unexpected_end.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>

#include "support/scripted_message_boxes.h"
#include "wording/application_title.h"
#include "wording/failure_messages.h"

namespace kj::form {
namespace {

// What the guard gives for `raise`, reported from its catch block.
int ReportOf(UnexpectedEnd& guard, const std::function<void()>& raise) {
    try {
        raise();
    } catch (...) {
        return guard.Report();
    }
    return 0;
}

std::u16string Said(std::error_code reason) {
    Failure failure{FailureKind::Unexpected};
    failure.error = reason;
    return DescribeFailure(failure);
}

TEST(UnexpectedEnd, OneBoxInTheProgramsWordsThenExitOne) {
    const struct {
        const char* name;
        std::function<void()> raise;
        std::u16string text;
    } cases[] = {
        {"out of memory", [] { throw std::bad_alloc(); },
         Said(std::make_error_code(std::errc::not_enough_memory))},
        {"a system error",
         [] { throw std::system_error(std::make_error_code(std::errc::no_space_on_device)); },
         Said(std::make_error_code(std::errc::no_space_on_device))},
        {"the library's words", [] { throw std::runtime_error("words the user would not read"); },
         Said({})},
        {"not an exception", [] { throw 7; }, Said({})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::ScriptedMessageBoxes boxes;
        UnexpectedEnd guard(boxes);
        EXPECT_EQ(ReportOf(guard, c.raise), 1);
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].text, c.text);
        EXPECT_EQ(boxes.shown()[0].style, kStyleCritical);
        EXPECT_EQ(boxes.shown()[0].title, kApplicationTitle);
    }
}

TEST(UnexpectedEnd, AFailureWhileTheBoxIsOpenShowsNoOther) {
    test::ScriptedMessageBoxes boxes;
    UnexpectedEnd guard(boxes);
    int again = 0;
    boxes.WhileOpen([&](const test::ShownBox&) {
        again = ReportOf(guard, [] { throw std::runtime_error("again"); });
    });
    EXPECT_EQ(ReportOf(guard, [] { throw std::bad_alloc(); }), 1);
    EXPECT_EQ(again, 1);
    EXPECT_EQ(boxes.shown().size(), 1u);
    // Closed, the next failure has its box again.
    boxes.WhileOpen({});
    EXPECT_EQ(ReportOf(guard, [] { throw 7; }), 1);
    EXPECT_EQ(boxes.shown().size(), 2u);
}

}  // namespace
}  // namespace kj::form
