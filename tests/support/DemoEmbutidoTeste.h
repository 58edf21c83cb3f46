#pragma once
// A test on a fresh demo database (DemoEmbutido.h) with its dialogs scripted: an
// unexpected message fails it.
#include "platform/ui/testing/GTest.h"
#include "support/DemoEmbutido.h"
#include <gtest/gtest.h>

class DemoEmbutidoTest : public ::testing::Test {
protected:
    DemoEmbutido demo;
    DialogScript dialogs;
};
