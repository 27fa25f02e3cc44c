/*
 * Checks the error classes and the singleton guard that throws one of them. An error turns a small
 * code into a message and a numeric id, and constructing a second instance of a singleton raises
 * the duplicate error. The sample singleton keeps its instance in static state, so the fixture
 * resets it after each test.
 */
#include <gtest/gtest.h>

#include "exception/InheritError.h"
#include "exception/SingletonError.h"
#include "support/TestEnv.h"
#include "utils/Singleton.h"

namespace {

class Lonely : public utils::Singleton<Lonely> {
public:
    Lonely() { initCalls++; }
    // The counter outlives a reset of the instance, so a test that reads it has to set it to 0
    // first.
    static inline int initCalls = 0;
};

class ErrorsTest : public testsupport::RuntimeTest {
protected:
    void TearDown() override {
        Lonely::resetForTests();
        testsupport::RuntimeTest::TearDown();
    }
};

TEST_F(ErrorsTest, ErrorIdsAndMessages) {
    exception::SingletonError s(exception::SingletonError::INSTANCE_DUPLICATE);
    EXPECT_STREQ(s.what(), "singleton duplicate instance");
    EXPECT_EQ(s.errorID(), 10001);
    exception::InheritError i(exception::InheritError::MUST_OVERRIDE);
    EXPECT_STREQ(i.what(), "function must be override");
    EXPECT_EQ(i.errorID(), 40001);
    // An unknown code has no message but still its id.
    exception::InheritError unknown(7);
    // The id is the class's base plus the code: 40000 + 7 gives 40007.
    EXPECT_STREQ(unknown.what(), "");
    EXPECT_EQ(unknown.errorID(), 40007);
}

TEST_F(ErrorsTest, ASecondConstructionThrowsSingletonErrorAndKeepsTheFirst) {
    Lonely* first = Lonely::getInstance();
    EXPECT_EQ(Lonely::getInstance(), first);
    try {
        Lonely second;
        FAIL() << "second construction did not throw";
    } catch (const exception::SingletonError& e) {
        EXPECT_STREQ(e.what(), "singleton duplicate instance");
        EXPECT_EQ(e.errorID(), 10001);
    }
    EXPECT_EQ(Lonely::getInstance(), first);
}

TEST_F(ErrorsTest, ResetForTestsGivesAFreshInstance) {
    Lonely::initCalls = 0;
    Lonely::getInstance();
    Lonely::resetForTests();
    EXPECT_FALSE(Lonely::hasInstance());
    Lonely::getInstance();
    // One construction for each side of the reset. Without the reset the second getInstance()
    // would return the old object and the count would stay at 1.
    EXPECT_EQ(Lonely::initCalls, 2);
}

}  // namespace
