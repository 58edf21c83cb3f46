/*
 * Edits the invoices attached to a freight bill, working directly on the detail window's
 * Q_FreteCTRCNota. The window hooks that dataset for as long as it lives: a new row gets its
 * defaults and keys, and a post is refused if it would mix species on one bill. The species and
 * the own-invoice flag decide which panels show, and changing the species empties what was entered
 * for the old one. An own invoice's access key is looked up from its number, whether typed or
 * picked in the search.
 */
#include "shipping/freight/U_Frete_CTRC_Nota.h"
#include "shipping/freight/U_Fretes_CTRC_Colunas.h"
#include "shipping/freight/U_Fretes_CTRC.h"
#include "shipping/freight/U_Fretes_CTRC_Detalhe.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"

TFormSlot<TF_Frete_CTRC_Nota> F_Frete_CTRC_Nota;

namespace {
const char* const kDescricaoFreteCTRCNota =
#include "shipping/freight/U_Frete_CTRC_Nota.dfm.inc"
    ;
} // namespace

// The detail window is both owner and data source; it is held by reference and has to outlive this
// one.
TF_Frete_CTRC_Nota::TF_Frete_CTRC_Nota(TF_Fretes_CTRC_Detalhe* detalhe) : TF_DetailGrid2(detalhe), detalhe_(*detalhe)
{
    Name(QStringLiteral("F_Frete_CTRC_Nota"));
    Q_EspecieNota.Name(QStringLiteral("Q_EspecieNota"));
    // Lists the bill's other invoices, leaving out the one being edited. ValidaNota reads the
    // first row alone, which is enough while the bill holds a single species.
    Q_EspecieNota.SQL.Text(QStringLiteral(
        "SELECT T.MODELO_NF, DECODE(T.MODELO_NF, '55', 'NFe', 'NF Modelo 1A') MODELO_DESCRICAO\n"
        "  FROM NORVA_PEC.FRETE_CTRC_NOTA T\n"
        " WHERE T.ID_FRETE_CTRC = :ID_FRETE_CTRC AND T.ID_FRETE_CTRC_NOTA <> :ID_FRETE_CTRC_NOTA\n"
        " ORDER BY T.ID_FRETE_CTRC_NOTA"));
    Q_ChaveAcesso.Name(QStringLiteral("Q_ChaveAcesso"));
    Q_ChaveAcesso.SQL.Text(QStringLiteral("SELECT CHAVE_ACESSO FROM NORVA_NFE.NOTA_FISCAL WHERE NUMERO_DOCUMENTO = :numero_documento"));
    DS_FreteCTRCNota = NovaFonteNomeada(this, QStringLiteral("DS_FreteCTRCNota"), &detalhe_.Q_FreteCTRCNota);
    TFormBuilder(*this, QString::fromUtf8(kDescricaoFreteCTRCNota), QStringLiteral("shipping/freight/U_Frete_CTRC_Nota.dfm"))
        .BIND_MEMBER(rg_Especie).BIND_MEMBER(pnl_NFe)
        .BIND_MEMBER(cb_Propria).BIND_MEMBER(pnl_Propria)
        .BIND_MEMBER(ed_NumeroPropria).BIND_MEMBER(b_NotaPropria)
        .BIND_MEMBER(l_Chave).BIND_MEMBER(pnl_Terceiros)
        .BIND_MEMBER(ed_ChaveTerceiros).BIND_MEMBER(pnl_1A)
        .BIND_MEMBER(ed_DataEmissao).BIND_MEMBER(ed_CFOP)
        .BIND_MEMBER(ed_Serie).BIND_MEMBER(ed_Documento)
        .BIND_MEMBER(ed_BaseIcms).BIND_MEMBER(ed_Icms)
        .BIND_MEMBER(ed_BaseIcmsSt).BIND_MEMBER(ed_IcmsSt)
        .BIND_MEMBER(ed_TotalProdutos).BIND_MEMBER(ed_TotalNF);
    // Values match the radio items by position: the first stores '55', the second '1A'.
    // AplicaLayout and ValidaNota test for the same texts.
    rg_Especie->Values().Clear();
    rg_Especie->Values().Add(QStringLiteral("55"));
    rg_Especie->Values().Add(QStringLiteral("1A"));
    cb_Propria->ValueChecked = QStringLiteral("1");
    cb_Propria->ValueUnchecked = QStringLiteral("0");
    rg_Especie->OnClick = [this](TObject*) { EspecieChange(); };
    cb_Propria->OnClick = [this](TObject*) { AplicaLayout(); };
    ed_NumeroPropria->OnExit = [this](TObject*) { NumeroPropriaExit(); };
    b_NotaPropria->OnClick = [this](TObject*) { b_NotaPropriaClick(); };
    // These handlers capture this window but sit on a dataset it does not own, so the destructor
    // has to take them off.
    detalhe_.Q_FreteCTRCNota.OnNewRecord = [this](TDataSet* d) { NovaNota(*d); };
    detalhe_.Q_FreteCTRCNota.BeforePost = [this](TDataSet* d) { ValidaNota(*d); };
    FirstTabField = rg_Especie;
    DoCreate();
}

TF_Frete_CTRC_Nota::~TF_Frete_CTRC_Nota()
{
    BeforeDestruction();
    // Without this the detail's dataset would call into a destroyed window at its next insert or
    // post.
    detalhe_.Q_FreteCTRCNota.OnNewRecord = nullptr;
    detalhe_.Q_FreteCTRCNota.BeforePost = nullptr;
}

void TF_Frete_CTRC_Nota::FormShow(TObject* Sender)
{
    TF_DetailGrid2::FormShow(Sender);
    AplicaLayout();
}

void TF_Frete_CTRC_Nota::AplicaLayout()
{
    const TDataSet& n = detalhe_.Q_FreteCTRCNota;
    // Anything but '1A' counts as NFe, an empty species included. Own and third-party panels
    // exclude each other and are both hidden for '1A'.
    const bool nfe = TextoCampo(n, QStringLiteral("MODELO_NF")) != QLatin1String("1A");
    const bool propria = NumeroCampo(n, QStringLiteral("NOTA_FISCAL_PROPRIA")) == 1;
    Height(nfe ? 200 : 300);
    pnl_NFe->Visible(nfe);
    pnl_1A->Visible(!nfe);
    pnl_Propria->Visible(nfe && propria);
    pnl_Terceiros->Visible(nfe && !propria);
    if (!propria) pnl_Terceiros->Top(25);
}

void TF_Frete_CTRC_Nota::EspecieChange()
{
    TDataSet& n = detalhe_.Q_FreteCTRCNota;
    // Outside editing, a click merely reflects the record shown and must not erase its data.
    // aplicando_ stops a click raised during the clearing from starting another one.
    if (aplicando_ || !EmEdicao(&n)) {
        AplicaLayout();
        return;
    }
    aplicando_ = true;
    // The row's keys, the species and the own-invoice flag are not in this list and so keep their
    // values.
    for (const char* c : {"SEQUENCIAL_NOTA_SAIDA", "SERIE", "NUMERO_DOCUMENTO", "DATA_EMISSAO", "CHAVE_ACESSO_NFE", "BASE_CALCULO_ICMS",
                          "VALOR_ICMS", "BASE_CALCULO_ICMS_ST", "VALOR_ICMS_ST", "VALOR_PRODUTOS", "VALOR_TOTAL_NF", "CODIGO_NATUREZA_OPERACAO"})
        n.FieldByName(QString::fromUtf8(c)).Clear();
    l_Chave->Caption(QString());
    aplicando_ = false;
    AplicaLayout();
}

void TF_Frete_CTRC_Nota::NumeroPropriaExit()
{
    TDataSet& n = detalhe_.Q_FreteCTRCNota;
    const QString texto = ed_NumeroPropria->Text().trimmed();
    bool inteiro = false;
    // " 1234 " is accepted as 1234, while "12a" and an empty text are refused and the focus goes
    // back to the field.
    const qlonglong numero = texto.toLongLong(&inteiro);
    if (!inteiro) {
        MessageDlg(QStringLiteral("Número da nota fiscal inválido: \"%1\". Informe o número da nota.").arg(texto), mtError, mbOK, 0);
        FreteCTRCColunas::FocaSePuder(ed_NumeroPropria);
        Abort();
    }
    Q_ChaveAcesso.Close();
    Q_ChaveAcesso.ParamByName(QStringLiteral("numero_documento")).AsFloat(static_cast<double>(numero));
    Q_ChaveAcesso.Open();
    // With no matching invoice the key is an empty Variant, which also overwrites a key found
    // earlier for another number.
    const Variant chave = Q_ChaveAcesso.IsEmpty() ? Variant() : Q_ChaveAcesso.FieldValues(QStringLiteral("CHAVE_ACESSO"));
    if (EmEdicao(&n)) n.FieldValues(QStringLiteral("CHAVE_ACESSO_NFE"), chave);
    l_Chave->Caption(chave.ToString());
}

void TF_Frete_CTRC_Nota::b_NotaPropriaClick()
{
    // Created at first use, then kept in the global slot for later searches.
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = new TF_PesquisaGlobal2(Application);
    const Variant v = F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT T.NUMERO_DOCUMENTO \"Nota Saida\", T.SERIE \"Série\", T.DATA_EMISSAO \"Data Emissão\",\n"
                       "       T.CHAVE_ACESSO \"Chave de Acesso\", S.SEQUENCIAL_NOTA_SAIDA \"Sequencial\"\n"
                       "  FROM NORVA_NFE.NOTA_FISCAL T, NORVA_MAT.NOTA_SAIDA S\n"
                       " WHERE T.ID_NOTA_FISCAL = S.ID_NOTA_FISCAL AND (T.SITUACAO = 'A' OR T.FORMA_EMISSAO = 2)"),
        5, 1, 1, pgWordSearch);
    // Nothing chosen: the row keeps its present invoice.
    if (v.IsNullOrEmpty()) return;
    TDataSet& n = detalhe_.Q_FreteCTRCNota;
    n.FieldValues(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), v);
    n.FieldValues(QStringLiteral("NUMERO_DOCUMENTO"),
                  BuscaValor(QStringLiteral("NORVA_MAT.NOTA_SAIDA"), QStringLiteral("NOTA_SAIDA"), QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), QString(), v));
    // Reuses the typed-number path to fetch the access key. It reads the edit's text, so it relies
    // on the edit already showing the number just written to the row.
    NumeroPropriaExit();
}

void TF_Frete_CTRC_Nota::NovaNota(TDataSet& notas)
{
    notas.FieldValues(QStringLiteral("MODELO_NF"), Variant(QStringLiteral("55")));
    notas.FieldValues(QStringLiteral("NOTA_FISCAL_PROPRIA"), Variant(1));
    // The key is drawn at insert and not at post, so ValidaNota can already exclude this row by
    // it. The bill is the one Q_Fretes stands on at that moment.
    notas.FieldValues(QStringLiteral("ID_FRETE_CTRC_NOTA"), Variant(ProximoSequencial(QStringLiteral("NORVA_PEC.SQ_FRETE_CTRC_NOTA"))));
    notas.FieldValues(QStringLiteral("ID_FRETE_CTRC"), detalhe_.fretes().Q_Fretes.FieldValues(QStringLiteral("ID_FRETE_CTRC")));
}

void TF_Frete_CTRC_Nota::ValidaNota(TDataSet& notas)
{
    const QString modelo = TextoCampo(notas, QStringLiteral("MODELO_NF"));
    // A '1A' invoice is stored as not own, whatever the check box, hidden in that layout, last
    // held.
    if (modelo == QLatin1String("1A")) notas.FieldValues(QStringLiteral("NOTA_FISCAL_PROPRIA"), Variant(0));
    // The other invoices of the bill decide: the one being changed may change its species.
    Q_EspecieNota.Close();
    Q_EspecieNota.ParamByName(QStringLiteral("ID_FRETE_CTRC")).AsFloat(NumeroCampo(notas, QStringLiteral("ID_FRETE_CTRC")));
    Q_EspecieNota.ParamByName(QStringLiteral("ID_FRETE_CTRC_NOTA")).AsFloat(NumeroCampo(notas, QStringLiteral("ID_FRETE_CTRC_NOTA")));
    Q_EspecieNota.Open();
    // On a bill that already has a '55' invoice a '1A' is refused. A bill's sole invoice may
    // change from one to the other, as the query then returns no row.
    if (!Q_EspecieNota.IsEmpty() && TextoCampo(Q_EspecieNota, QStringLiteral("MODELO_NF")) != modelo) {
        MessageDlg(QStringLiteral("Não é possível inserir a nota com a espécie informada, pois já existe(m) nota(s) cadastras com a espécie ") +
                       TextoCampo(Q_EspecieNota, QStringLiteral("MODELO_DESCRICAO")) +
                       QStringLiteral("!\rSomente é possível inserir notas com a mesma espécie."),
                   mtError, mbOK, 0);
        // Aborting inside BeforePost cancels the post and leaves the row in editing.
        Abort();
    }
}
