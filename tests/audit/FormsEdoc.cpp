// The edoc screens the form audit opens, each made as its callers make it.
// (One unit per floor: two floors declare classes of one name.)
#include "audit/FormsOfTheModule.h"
#include "platform/core/Application.h"
#include "edoc/common/U_ImprimeDocumento.h"
#include "edoc/common/U_Inutilizacao_CTe.h"
#include "edoc/common/U_Inutilizacao_eDoc.h"
#include "edoc/common/U_LayoutNotaFiscal.h"
#include "edoc/common/U_LayoutNotaFiscalDetalhe.h"
#include "edoc/common/U_NFe.h"
#include "edoc/common/U_NFe_Msg.h"
#include "edoc/common/U_SAT.h"
#include "edoc/common/U_SEFAZ.h"
#include "edoc/common/U_eDocImpressaoDocumentos.h"
#include "edoc/common/U_eDocObservacao.h"
#include "edoc/common/U_eDocSetaChaveNFSe.h"
#include "edoc/common/U_eDocValidaNumeroNota.h"
#include "edoc/common/U_eDoc_Impressao_Comprovantes.h"
#include "edoc/manager/U_eDoc.h"
#include "edoc/native/U_eDoc_Nativo.h"

// Builds the edoc part of the audit's work list, pairing a class name with a maker that constructs
// that screen. FormsOfTheModule() calls this after FormsBilling and before FormsFinance and moves
// the pairs into one list. Building the list constructs no screen: form_audit.cpp calls a maker
// later, in a forked child that handles that one form and then leaves through _exit. Nothing is
// kept between calls, so a second call builds a fresh, equal table.
std::vector<FormFactory> FormsEdoc()
{
    // The string and the class inside the lambda are tied by hand: the compiler checks the class
    // but not the string. The string is what --form is compared with and what begins a key in the
    // kept findings, so renaming TF_NFe means changing its string, its lambda and its kept lines
    // together. With a stale string the form would still open, but its findings would be reported
    // under the old name.
    return {
        {"TF_ImprimeDocumento", [] { return static_cast<TForm*>(new TF_ImprimeDocumento(static_cast<TComponent*>(nullptr))); }},
        {"TF_Inutilizacao_CTe", [] { return static_cast<TForm*>(new TF_Inutilizacao_CTe(static_cast<TComponent*>(nullptr))); }},
        {"TF_Inutilizacao_eDoc", [] { return static_cast<TForm*>(new TF_Inutilizacao_eDoc(static_cast<TComponent*>(nullptr))); }},
        {"TF_LayoutNotaFiscal", [] { return static_cast<TForm*>(new TF_LayoutNotaFiscal(static_cast<TComponent*>(nullptr))); }},
        {"TF_LayoutNotaFiscalDetalhe", [] { return static_cast<TForm*>(new TF_LayoutNotaFiscalDetalhe(static_cast<TComponent*>(nullptr))); }},
        {"TF_NFe", [] { return static_cast<TForm*>(new TF_NFe(static_cast<TComponent*>(nullptr))); }},
        {"TF_NFe_Msg", [] { return static_cast<TForm*>(new TF_NFe_Msg(static_cast<TComponent*>(nullptr))); }},
        {"TF_SAT", [] { return static_cast<TForm*>(new TF_SAT(static_cast<TComponent*>(nullptr))); }},
        {"TF_SEFAZ", [] { return static_cast<TForm*>(new TF_SEFAZ(static_cast<TComponent*>(nullptr))); }},
        {"TF_eDocImpressaoDocumentos", [] { return static_cast<TForm*>(new TF_eDocImpressaoDocumentos(static_cast<TComponent*>(nullptr))); }},
        {"TF_eDocObservacao", [] { return static_cast<TForm*>(new TF_eDocObservacao(static_cast<TComponent*>(nullptr))); }},
        {"TF_eDocSetaChaveNFSe", [] { return static_cast<TForm*>(new TF_eDocSetaChaveNFSe(static_cast<TComponent*>(nullptr))); }},
        {"TF_eDocValidaNumeroNota", [] { return static_cast<TForm*>(new TF_eDocValidaNumeroNota(static_cast<TComponent*>(nullptr))); }},
        {"TF_eDoc_Impressao_Comprovantes", [] { return static_cast<TForm*>(new TF_eDoc_Impressao_Comprovantes(static_cast<TComponent*>(nullptr))); }},
        {"TF_eDoc", [] { return static_cast<TForm*>(new TF_eDoc(static_cast<TComponent*>(nullptr))); }},
        {"TF_eDoc_Nativo", [] { return static_cast<TForm*>(new TF_eDoc_Nativo(static_cast<TComponent*>(nullptr))); }},
    };
}
