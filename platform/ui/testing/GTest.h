#pragma once
// GoogleTest adapter of the dialog and modal scripts: each installs itself for the
// scope of a test, turns every fault into a test failure and, when it goes, fails
// the test for every expectation not met.
#include "platform/ui/testing/ScriptedDialogs.h"
#include "platform/ui/testing/ScriptedModalHost.h"
#include <gtest/gtest.h>

class DialogScript : public ScriptedDialogs {
public:
    DialogScript()
    {
        OnUnexpected = [](const QString& p) { ADD_FAILURE() << p.toStdString(); };
        previous_ = Dialogs::Install(this);
    }
    ~DialogScript() override
    {
        VerifyAllUsed();
        Dialogs::Install(previous_);
    }

private:
    Dialogs* previous_ = nullptr;
};

class ModalScript : public ScriptedModalHost {
public:
    ModalScript()
    {
        OnUnexpected = [](const QString& p) { ADD_FAILURE() << p.toStdString(); };
        previous_ = ModalHost::Install(this);
    }
    ~ModalScript() override
    {
        VerifyAllUsed();
        ModalHost::Install(previous_);
    }

private:
    ModalHost* previous_ = nullptr;
};
