// The framework screens the form audit opens, each made as its callers make it.
// (One unit per floor: two floors declare classes of one name.)
#include "audit/FormsOfTheModule.h"
#include "platform/core/Application.h"
#include "framework/bases/C_DetailGrid2.h"
#include "framework/bases/C_DetailGrid5.h"
#include "framework/bases/C_EntryGrid2.h"
#include "framework/bases/C_EntryGrid5.h"
#include "framework/bases/C_FiltroGlobal.h"
#include "framework/bases/C_FiltroGlobal2.h"
#include "framework/bases/C_Form.h"
#include "framework/bases/C_Form5.h"
#include "framework/bases/C_Global_Form.h"
#include "framework/bases/C_Global_Form5.h"
#include "framework/dialogs/C_Consult_Form.h"
#include "framework/dialogs/C_Consult_Form5.h"
#include "framework/dialogs/C_Print_Form.h"
#include "framework/dialogs/C_Print_Form5.h"
#include "framework/dialogs/U_Login_Confirmacao.h"
#include "framework/dialogs/U_Notify.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/dialogs/U_Preview.h"
#include "framework/dialogs/U_RelatorioExportar.h"
#include "framework/dialogs/U_Verifica_Senha.h"

// Lists the framework's screens for the audit, including the grid, filter and form classes from
// the bases folder, opened here directly and not through a derived screen. The rows differ in the
// owner handed to the constructor: the TF_Pesquisa... forms receive Application, the others a null
// TComponent pointer. FormsOfTheModule() puts these rows after the finance ones and before the
// orders ones. The audit shows the made form's widget without running its OnShow, so what it
// examines is the state the constructor leaves behind.
std::vector<FormFactory> FormsFramework()
{
    // Application is named inside the lambda and not captured, so it is read when the maker runs
    // in the child, after main has started the module on the demo, and not when this table is
    // built. Keep it that way: a value captured while building would depend on when the table was
    // asked for. The null owner is cast to TComponent* so that the argument has that exact type. A
    // bare nullptr converts to any pointer type and would be ambiguous for a class that also had a
    // constructor taking another kind of pointer.
    return {
        {"TF_DetailGrid2", [] { return static_cast<TForm*>(new TF_DetailGrid2(static_cast<TComponent*>(nullptr))); }},
        {"TF_DetailGrid5", [] { return static_cast<TForm*>(new TF_DetailGrid5(static_cast<TComponent*>(nullptr))); }},
        {"TF_EntryGrid2", [] { return static_cast<TForm*>(new TF_EntryGrid2(static_cast<TComponent*>(nullptr))); }},
        {"TF_EntryGrid5", [] { return static_cast<TForm*>(new TF_EntryGrid5(static_cast<TComponent*>(nullptr))); }},
        {"TF_FiltroGlobal", [] { return static_cast<TForm*>(new TF_FiltroGlobal(static_cast<TComponent*>(nullptr))); }},
        {"TF_FiltroGlobal2", [] { return static_cast<TForm*>(new TF_FiltroGlobal2(static_cast<TComponent*>(nullptr))); }},
        {"TF_Single_Form", [] { return static_cast<TForm*>(new TF_Single_Form(static_cast<TComponent*>(nullptr))); }},
        {"TF_Single_Form5", [] { return static_cast<TForm*>(new TF_Single_Form5(static_cast<TComponent*>(nullptr))); }},
        {"TF_Global_Form", [] { return static_cast<TForm*>(new TF_Global_Form(static_cast<TComponent*>(nullptr))); }},
        {"TF_Global_Form5", [] { return static_cast<TForm*>(new TF_Global_Form5(static_cast<TComponent*>(nullptr))); }},
        {"TF_Consult_Form", [] { return static_cast<TForm*>(new TF_Consult_Form(static_cast<TComponent*>(nullptr))); }},
        {"TF_Consult_Form5", [] { return static_cast<TForm*>(new TF_Consult_Form5(static_cast<TComponent*>(nullptr))); }},
        {"TF_Print_Form", [] { return static_cast<TForm*>(new TF_Print_Form(static_cast<TComponent*>(nullptr))); }},
        {"TF_Print_Form5", [] { return static_cast<TForm*>(new TF_Print_Form5(static_cast<TComponent*>(nullptr))); }},
        {"TF_Login_Confirmacao", [] { return static_cast<TForm*>(new TF_Login_Confirmacao(static_cast<TComponent*>(nullptr))); }},
        {"TF_Notify", [] { return static_cast<TForm*>(new TF_Notify(static_cast<TComponent*>(nullptr))); }},
        {"TF_PesquisaBase", [] { return static_cast<TForm*>(new TF_PesquisaBase(Application)); }},
        {"TF_PesquisaFiltro", [] { return static_cast<TForm*>(new TF_PesquisaFiltro(Application)); }},
        {"TF_PesquisaGlobal", [] { return static_cast<TForm*>(new TF_PesquisaGlobal(Application)); }},
        {"TF_PesquisaGlobal2", [] { return static_cast<TForm*>(new TF_PesquisaGlobal2(Application)); }},
        {"TF_PesquisaGlobal5", [] { return static_cast<TForm*>(new TF_PesquisaGlobal5(Application)); }},
        {"TF_PesquisaGlobal5Report", [] { return static_cast<TForm*>(new TF_PesquisaGlobal5Report(Application)); }},
        {"TF_Preview", [] { return static_cast<TForm*>(new TF_Preview(static_cast<TComponent*>(nullptr))); }},
        {"TF_RelatorioExportar", [] { return static_cast<TForm*>(new TF_RelatorioExportar(static_cast<TComponent*>(nullptr))); }},
        {"TF_Verifica_Senha", [] { return static_cast<TForm*>(new TF_Verifica_Senha(static_cast<TComponent*>(nullptr))); }},
    };
}
