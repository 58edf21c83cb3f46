#pragma once
// A control placed on a test's form: named, in the form's column at `top`, reached by Tab.
#include <QtCore/QString>

template <typename T, typename Form>
T* ControleNoForm(Form* form, const char* nome, int top)
{
    auto* c = new T(form);
    c->Name(QString::fromLatin1(nome));
    c->Parent(form);
    c->SetBounds(10, top, 200, 25);
    c->TabStop(true);
    return c;
}
