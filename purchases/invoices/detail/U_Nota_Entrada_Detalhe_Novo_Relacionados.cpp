// The detail window's tabs of related documents, asset history and attachments: their buttons,
// grids and pop-up menus, what each button does with the dialog that edits its rows, the lock of
// the documents' type once a document is related, the apportioned shares' checks and the opening
// of a stored attachment.
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "framework/bases/C_BaseTela.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/os/Files.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxGrid.h"
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Anexos_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Frete_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_Relacionados_p.h"
#include "purchases/invoices/detail/U_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"
#include "shell/routines/U_NORVA_Arquivos.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace NotaEntradaDetalheSQL {

// Removes one relation row by its own key, so neither invoice of the pair is touched. The delete
// bypasses q_DocumentosRelacionados, so whoever runs it has to reopen that list afterwards.
QString ExcluiDocumentoRelacionado()
{
    return QStringLiteral("DELETE /*PRG #1754*/ FROM norva_mat.nota_entrada_documentos WHERE id_nota_entrada_documentos = :id_nota_entrada_documentos");
}

// The invoice's stored value and what its stored rows apportion (the current row left out).
QString ValorRateioDocumentos()
{
    // The inner NVL counts a row without a share as 0, and the outer one turns the null SUM of an
    // invoice with no other rows into 0. The :id must carry a value: a comparison with null
    // accepts no row and RATEADO would come out 0. A caller with no current row passes an id that
    // matches none, such as -1.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ N.VALOR_TOTAL,\n"
        "       NVL((SELECT SUM(NVL(D.VALOR_RATEIO, 0)) FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D\n"
        "             WHERE D.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND D.ID_NOTA_ENTRADA_DOCUMENTOS <> :id), 0) RATEADO\n"
        "  FROM NORVA_MAT.NOTA_ENTRADA N\n"
        " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada");
}

// Entry invoices of a partner (any when none is given) with that number, series and species.
QString LocalizaNotaEntrada()
{
    // The left joins keep invoices that have just a customer or just a supplier, and the CGC may
    // match either one. Number, series and species have no null escape here: a null in one of them
    // finds nothing, unlike the partner, whose null switches its filter off.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ N.SEQUENCIAL_NOTA_ENTRADA, N.SITUACAO\n"
        "  FROM NORVA_MAT.NOTA_ENTRADA N\n"
        "  LEFT JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
        "  LEFT JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
        " WHERE (:cgc IS NULL OR C.CGC = :cgc OR F.CGC = :cgc)\n"
        "   AND N.NOTA_ENTRADA = :numero\n"
        "   AND N.SERIE = :serie\n"
        "   AND N.ESPECIE = :especie");
}

// Outgoing invoices with that number and, when given, that load list, series and species.
QString LocalizaNotaSaida()
{
    // A null load list, series or species switches its own condition off. The fewer are given, the
    // more invoices can match, and sequencial_nota refuses a result of more than one row.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ NS.SEQUENCIAL_NOTA_SAIDA, NS.SITUACAO\n"
        "  FROM NORVA_MAT.NOTA_SAIDA NS\n"
        " WHERE NS.NOTA_SAIDA = :numero\n"
        "   AND (:romaneio IS NULL OR NS.SEQUENCIAL_ROMANEIO = :romaneio)\n"
        "   AND (:serie IS NULL OR NS.SERIE = :serie)\n"
        "   AND (:especie IS NULL OR NS.ESPECIE = :especie)");
}

// Entry and outgoing invoices have keys of their own tables, so the same number may exist in both.
// The flag picks the column to compare; searching the wrong one would report an unrelated document
// as a duplicate. Callers look just at whether a row came back.
QString JaRelacionada(bool entrada)
{
    return QStringLiteral("SELECT /*PRG #1754*/ 1 FROM norva_mat.nota_entrada_documentos\n"
                          " WHERE sequencial_nota_entrada = :sequencial_nota_entrada\n") +
           (entrada ? QStringLiteral("   AND nota_entrada_relacionada = :nota_relacionada")
                    : QStringLiteral("   AND nota_saida_relacionada = :nota_relacionada"));
}

// Another freight invoice that relates the outgoing invoice.
QString NotaSaidaEmOutroFrete()
{
    // The FRETE = 1 condition on the category leaves out relations made by invoices that are not
    // freight, and the given invoice's own relation does not count either. The rows come with the
    // earliest entry first, so the first one names the oldest freight invoice.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ N.ESPECIE, N.NOTA_ENTRADA, N.SERIE, N.DATA_ENTRADA\n"
        "  FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D\n"
        "  JOIN NORVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = D.SEQUENCIAL_NOTA_ENTRADA\n"
        "  JOIN NORVA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
        " WHERE D.TIPO = 'S'\n"
        "   AND D.NOTA_SAIDA_RELACIONADA = :nota_saida\n"
        "   AND D.SEQUENCIAL_NOTA_ENTRADA <> :sequencial_nota_entrada\n"
        "   AND C.FRETE = 1\n"
        " ORDER BY N.DATA_ENTRADA, N.SEQUENCIAL_NOTA_ENTRADA");
}

// The transshipment mark of the load list given, else of the outgoing invoice's load list, and
// whether the invoice's category may relate load lists.
QString RomaneioRelacionado()
{
    // Selecting from DUAL gives exactly one row, and each NVL turns a missing load list, mark or
    // category into 0, so the caller can read both columns without testing for an empty result. A
    // load list given in :romaneio wins; the outgoing invoice is consulted when :romaneio is null.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ NVL((SELECT R.TRANSBORDO_CARGA FROM NORVA_VEN.ROMANEIO R\n"
        "                          WHERE R.SEQUENCIAL_ROMANEIO = NVL(:romaneio, (SELECT NS.SEQUENCIAL_ROMANEIO FROM NORVA_MAT.NOTA_SAIDA NS\n"
        "                                                                         WHERE NS.SEQUENCIAL_NOTA_SAIDA = :nota_saida))), 0) TRANSBORDO_CARGA,\n"
        "       NVL((SELECT C.PERMITE_RELACIONAR_ROMANEIO FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA C\n"
        "             WHERE C.SEQUENCIAL_CATEGORIA_ENTRADA = :categoria), 0) PERMITE_RELACIONAR_ROMANEIO\n"
        "  FROM DUAL");
}

// The attachment list mixes rows of two tables, whose ids are independent. The flag must therefore
// come from the same row as the id, otherwise another document's file could be opened.
QString AnexoParaAbrir(bool titulo)
{
    return titulo ? QStringLiteral("SELECT /*PRG #1754*/ NOME_ARQUIVO, ARQUIVO FROM NORVA_FIN.TITULO_PAGAR_ANEXOS WHERE ID_TITULO_PAGAR_ANEXOS = :id_anexo")
                  : QStringLiteral("SELECT /*PRG #1754*/ NOME_ARQUIVO, ARQUIVO FROM NORVA_MAT.NOTA_ENTRADA_ANEXOS WHERE ID_NOTA_ENTRADA_ANEXOS = :id_anexo");
}

// Gives the number and the entry date of the invoice that receives a share of the freight, for the
// question asked in Q_Frete_NotaBeforePost.
QString NotaDoRateioFrete()
{
    return QStringLiteral("SELECT /*PRG #1754*/ nota_entrada, data_entrada from norva_mat.nota_entrada where sequencial_nota_entrada = :sequencial_nota_entrada ");
}

// The row being posted is left out by its own key. Without that condition, a stored row whose
// value alone was changed would find itself and be refused as a duplicate.
QString InvoiceJaRelacionada()
{
    return QStringLiteral("SELECT /*PRG #1754*/ 1 FROM norva_mat.nota_entrada_invoice\n"
                          " WHERE sequencial_nota_entrada = :sequencial_nota_entrada AND id_invoice = :id_invoice\n"
                          "   AND id_nota_entrada_invoice <> :id_nota_entrada_invoice");
}

// The list offered by the search button. The left join keeps export invoices that have no sales
// order, with the order's columns blank. The chosen value is used as an ID_INVOICE.
QString PesquisaInvoices()
{
    return QString::fromUtf8(
        "SELECT /*PRG #1754*/ OV.CODIGO_EMPRESA \"Empresa\", I.ID_INVOICE \"Código\", I.NUMERO_INVOICE \"Número Invoice\",\n"
        "       OV.ID_ORDEM_VENDA \"Ordem de Venda\", OV.DESCRICAO \"Descrição\"\n"
        "  FROM NORVA_VEN.INVOICE I\n"
        "  LEFT JOIN NORVA_VEN.ORDEM_VENDA OV ON OV.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA");
}

// Rereads the chosen export invoice for the columns the grid shows beside its key. The column
// names have to stay equal to those copied in the search button's handler.
QString Invoice()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ I.ID_INVOICE, I.NUMERO_INVOICE, OV.ID_ORDEM_VENDA, OV.DESCRICAO, OV.CODIGO_EMPRESA\n"
        "  FROM NORVA_VEN.INVOICE I\n"
        "  LEFT JOIN NORVA_VEN.ORDEM_VENDA OV ON OV.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA\n"
        " WHERE I.ID_INVOICE = :id_invoice");
}

} // namespace NotaEntradaDetalheSQL

namespace {

// Makes a tool button with fixed top and size. The form is passed as the owner and pai as the
// control that shows it. Callers give the left edge in steps of 82: a button at 4 ends at 84 and
// the next starts at 86, leaving a gap of two pixels.
TSpeedButton* Botao(TForm& f, TWinControl* pai, const char* nome, const QString& caption, int left)
{
    auto* b = new TSpeedButton(&f);
    b->Name(QLatin1String(nome));
    b->Parent(pai);
    b->Caption(caption);
    b->SetBounds(left, 2, 80, 24);
    return b;
}

// A plain read-only grid, whose rows are changed through a dialog. It starts at 30 to leave room
// for the button panel, which is 28 high.
TDBGrid* Grade(TForm& f, TWinControl* pai, const char* nome, TDataSource* fonte, TPopupMenu* menu)
{
    auto* g = new TDBGrid(&f);
    g->Name(QLatin1String(nome));
    g->Parent(pai);
    g->SetBounds(0, 30, 970, 200);
    g->DataSource(fonte);
    g->ReadOnly(true);
    g->PopupMenu(menu);
    return g;
}

// A grid view of the tab, read only unless told: its grid takes the tab's place of the list.
TcxGridDBTableView* GradeVisao(TForm& f, TWinControl* pai, const char* grade, const char* nome, TDataSource* fonte, TPopupMenu* menu)
{
    // The grid control and its view are separate objects: the control has the position, the parent
    // and the pop-up menu, while the view has the data and the columns. The view is returned, and
    // Control() leads back to the grid when focus is needed.
    auto* g = new TcxGrid(&f);
    g->Name(QLatin1String(grade));
    g->Parent(pai);
    g->SetBounds(0, 30, 970, 200);
    g->PopupMenu(menu);
    auto* v = new TcxGridDBTableView(&f);
    v->Name(QLatin1String(nome));
    v->DataController.DataSource(fonte);
    // Rows are changed through dialogs by default. The export invoice tab turns editing on again
    // after this call.
    v->OptionsData.Editing = false;
    // The level ties the view to the grid; a view without a level is not displayed.
    g->Levels()->Add()->GridView(v);
    return v;
}

// The column's name joins the view's name and the field, as in view_AnexosDESCRICAO, so the same
// field can appear in several views of the form without two components sharing a name. The order
// of the calls gives the index later used with Columns(n).
TcxGridColumn* Coluna(TcxGridDBTableView* v, const char* campo, const QString& titulo, int largura)
{
    return v->CreateColumn(v->Name() + QLatin1String(campo), QLatin1String(campo), titulo, largura);
}

TPopupMenu* MenuSuspenso(TForm& f, const char* nome)
{
    auto* m = new TPopupMenu(&f);
    m->Name(QLatin1String(nome));
    return m;
}

// A pop-up entry clicks its button, which does nothing while disabled.
void Entrada(TForm& f, TPopupMenu* m, const QString& nome, const QString& caption, const QString& atalho, TSpeedButton* botao)
{
    // The handler keeps a copy of the button's pointer, so the button has to be created before its
    // menu entry. The button's own OnClick is looked up at the click and may be assigned later.
    TMenuItem* i = CriaItemMenu(f, m, nome, caption, atalho);
    i->OnClick = [botao](TObject*) {
        if (botao->Enabled()) botao->Click();
    };
}

// Text made of blanks counts as no value, as null and empty do.
bool SemValor(const Variant& v) { return v.IsNullOrEmpty() || v.ToString().trimmed().isEmpty(); }

// Reads a number typed as text. Blank or unreadable text gives 0 instead of an error: "00123 "
// gives 123 and "12A" gives 0. The conversion expects a point as the decimal separator, whatever
// the user's locale.
double NumeroDe(const Variant& v)
{
    if (v.IsNullOrEmpty()) return 0;
    bool ok = false;
    const double n = v.ToString().trimmed().toDouble(&ok);
    return ok ? n : 0;
}

// Blank text becomes a real null, because the searches read a null parameter as "filter not
// given". An empty or blank text passed as it is might be compared as a value instead.
Variant TextoOuNulo(const TField& f)
{
    const QString t = f.AsString().trimmed();
    return t.isEmpty() ? Variant(Null) : Variant(t);
}

} // namespace

// Builds the controls of the tabs and ties them to their queries and handlers. The panels, tab
// sheets and freight grid used as parents or targets must exist already. It has to run before
// AtualizaDocumentosRelacionados, which uses the combo, the check box and the columns made here.
void TF_Nota_Entrada_Detalhe_Novo::CriaAbasRelacionados()
{
    ds_DocumentosRelacionados.DataSet(&q_DocumentosRelacionados);
    DS_TipoDocRelacionados.DataSet(&Q_TipoDocRelacionados);
    DS_HistoricoEquip.DataSet(&Q_HistoricoEquip);
    DS_NotaEntradaAnexos.DataSet(&Q_NotaEntradaAnexos);

    // Related documents: the type of the invoice's documents, its manual apportioning and the list.
    dbcomboTipo = new TDBLookupComboBox(this);
    dbcomboTipo->Name(QStringLiteral("dbcomboTipo"));
    dbcomboTipo->Parent(Panel3);
    dbcomboTipo->SetBounds(4, 3, 180, 21);
    // The combo gets its key and list fields here but no list source.
    // AtualizaDocumentosRelacionados supplies that once the type query is open and has both
    // columns.
    dbcomboTipo->KeyField(QStringLiteral("CODIGO"));
    dbcomboTipo->ListField(QStringLiteral("DESCRICAO"));
    dbcomboTipo->DataSource(&DS_Nota_Entrada);
    dbcomboTipo->DataField(QStringLiteral("TIPO_DOCUMENTOS_RELACIONADOS"));
    dbcomboTipo->OnCloseUp = [this](TObject* s) { dbcomboTipoCloseUp(s); };
    checkRateioManual = new TDBCheckBox(this);
    checkRateioManual->Name(QStringLiteral("checkRateioManual"));
    checkRateioManual->Parent(Panel3);
    checkRateioManual->Caption(QStringLiteral("Rateio Manual"));
    checkRateioManual->SetBounds(190, 5, 110, 19);
    // These two values are what goes into RATEIO_MANUAL. The handlers compare the field's text
    // with "1", so changing them here means changing those tests too.
    checkRateioManual->ValueChecked = QStringLiteral("1");
    checkRateioManual->ValueUnchecked = QStringLiteral("0");
    checkRateioManual->DataSource(&DS_Nota_Entrada);
    checkRateioManual->DataField(QStringLiteral("RATEIO_MANUAL"));
    checkRateioManual->OnClick = [this](TObject* s) { checkRateioManualClick(s); };
    b_addDocumentosRelacionados = Botao(*this, Panel3, "b_addDocumentosRelacionados", QStringLiteral("Adiciona"), 310);
    B_modificaRef = Botao(*this, Panel3, "B_modificaRef", QStringLiteral("Modifica"), 392);
    b_delDocumentosRelacionados = Botao(*this, Panel3, "b_delDocumentosRelacionados", QStringLiteral("Exclui"), 474);
    PopupMenu13= MenuSuspenso(*this, "PopupMenu13");
    Entrada(*this, PopupMenu13, QStringLiteral("AdicionaDocumento"), QStringLiteral("Adiciona"), QStringLiteral("Ins"), b_addDocumentosRelacionados);
    Entrada(*this, PopupMenu13, QStringLiteral("ModificaDocumento"), QStringLiteral("Modifica"), QStringLiteral("Alt+Return"),
            b_addDocumentosRelacionados);
    Entrada(*this, PopupMenu13, QStringLiteral("ExcluiDocumento"), QStringLiteral("Exclui"), QStringLiteral("Ctrl+Del"), b_delDocumentosRelacionados);
    view_DocRelacionados = GradeVisao(*this, tsDocumentosRelacionados, "grd_DocRelacionados", "view_DocRelacionados", &ds_DocumentosRelacionados, PopupMenu13);
    // The order of creation matters: other methods address these columns by position. 0 is the
    // share, 4 the entry date, 5 the issue date and 8 the freight value. A column inserted in
    // between shifts those numbers, and the wrong column would be shown or hidden.
    view_DocRelacionadosRateio = Coluna(view_DocRelacionados, "VALOR_RATEIO", QStringLiteral("Rateio"), 80);
    Coluna(view_DocRelacionados, "ESPECIE", QString::fromUtf8("Espécie"), 50);
    Coluna(view_DocRelacionados, "SERIE", QString::fromUtf8("Série"), 40);
    Coluna(view_DocRelacionados, "NUMERO_DOCUMENTO", QStringLiteral("Documento"), 80);
    Coluna(view_DocRelacionados, "DATA_ENTRADA", QStringLiteral("Data Entrada"), 80);
    Coluna(view_DocRelacionados, "DATA_EMISSAO", QString::fromUtf8("Data Emissão"), 80);
    Coluna(view_DocRelacionados, "CLIENTE_FORNECEDOR", QStringLiteral("Cliente/Fornecedor"), 240);
    TcxGridColumn* valorDocumento = Coluna(view_DocRelacionados, "VALOR_TOTAL", QStringLiteral("Valor Documento"), 90);
    TcxGridColumn* valorFrete = Coluna(view_DocRelacionados, "VALOR_FRETE", QStringLiteral("Valor Frete"), 80);
    Coluna(view_DocRelacionados, "SEQUENCIAL_ROMANEIO", QStringLiteral("Romaneio"), 70);
    view_DocRelacionados->OptionsView.Footer = true;
    for (TcxGridColumn* c : {view_DocRelacionadosRateio, valorDocumento, valorFrete})
        view_DocRelacionados->DataController.Summary.Add(c, skSum, QStringLiteral(" ,0.00;- ,0.00"));
    // The share and the freight value start hidden. checkRateioManualClick decides about the first
    // and ExibeColunasRelacionados about the second, once the invoice's fields can be read.
    view_DocRelacionados->Columns(0)->Visible(false);
    view_DocRelacionados->Columns(8)->Visible(false);
    b_addDocumentosRelacionados->OnClick = [this](TObject* s) {
        if (b_addDocumentosRelacionados->Enabled()) b_addDocumentosRelacionadosClick(s);
    };
    B_modificaRef->OnClick = [this](TObject* s) {
        if (B_modificaRef->Enabled()) B_modificaRefClick(s);
    };
    b_delDocumentosRelacionados->OnClick = [this](TObject* s) { b_delDocumentosRelacionadosClick(s); };

    // Asset history.
    auto* painelBem = new TPanel(this);
    painelBem->Name(QStringLiteral("PanelHistoricoEquip"));
    painelBem->Parent(TabSheetEquipamento);
    painelBem->SetBounds(0, 0, 980, 28);
    b_AdicionaHistorico = Botao(*this, painelBem, "b_AdicionaHistorico", QStringLiteral("Adiciona"), 4);
    b_ModificaHist = Botao(*this, painelBem, "b_ModificaHist", QStringLiteral("Modifica"), 86);
    b_ExcluiHistorico = Botao(*this, painelBem, "b_ExcluiHistorico", QStringLiteral("Exclui"), 168);
    PopupMenu9= MenuSuspenso(*this, "PopupMenu9");
    Entrada(*this, PopupMenu9, QStringLiteral("AdicionaHistorico"), QStringLiteral("Adiciona"), QStringLiteral("Ins"), b_AdicionaHistorico);
    Entrada(*this, PopupMenu9, QStringLiteral("ModificaHistorico"), QStringLiteral("Modifica"), QStringLiteral("Return"), b_ModificaHist);
    Entrada(*this, PopupMenu9, QStringLiteral("ExcluiHistorico"), QStringLiteral("Exclui"), QStringLiteral("Ctrl+Del"), b_ExcluiHistorico);
    view_HistoricoEquip = Grade(*this, TabSheetEquipamento, "view_HistoricoEquip", &DS_HistoricoEquip, PopupMenu9);
    view_HistoricoEquip->Columns.Add(QStringLiteral("CODIGO_BEM"), QStringLiteral("Bem"), 80);
    view_HistoricoEquip->Columns.Add(QStringLiteral("DESCRICAO"), QString::fromUtf8("Descrição"), 300);
    view_HistoricoEquip->Columns.Add(QStringLiteral("OBSERVACAO"), QString::fromUtf8("Observação"), 400);
    b_AdicionaHistorico->OnClick = [this](TObject* s) { b_AdicionaHistoricoClick(s); };
    b_ModificaHist->OnClick = [this](TObject* s) { b_ModificaHistClick(s); };
    b_ExcluiHistorico->OnClick = [this](TObject* s) { b_ExcluiHistoricoClick(s); };
    view_HistoricoEquip->OnDblClick = [this](TObject* s) { view_HistoricoEquipDblClick(s); };

    // Attachments.
    B_AdicionaAnexos = Botao(*this, Panel26, "B_AdicionaAnexos", QStringLiteral("Adiciona"), 4);
    B_ModificaAnexos = Botao(*this, Panel26, "B_ModificaAnexos", QStringLiteral("Modifica"), 86);
    B_ExcluiAnexos = Botao(*this, Panel26, "B_ExcluiAnexos", QStringLiteral("Exclui"), 168);
    PopupMenu14= MenuSuspenso(*this, "PopupMenu14");
    Entrada(*this, PopupMenu14, QStringLiteral("AdicionaAnexo"), QStringLiteral("Adiciona"), QStringLiteral("Ins"), B_AdicionaAnexos);
    Entrada(*this, PopupMenu14, QStringLiteral("ModificaAnexo"), QStringLiteral("Modifica"), QStringLiteral("Alt+Return"), B_ModificaAnexos);
    Entrada(*this, PopupMenu14, QStringLiteral("ExcluiAnexo"), QStringLiteral("Exclui"), QStringLiteral("Ctrl+Del"), B_ExcluiAnexos);
    view_Anexos = GradeVisao(*this, tabAnexos, "cxGridAnexos", "view_Anexos", &DS_NotaEntradaAnexos, PopupMenu14);
    Coluna(view_Anexos, "ORIGEM", QStringLiteral("Origem"), 160);
    Coluna(view_Anexos, "DESCRICAO", QString::fromUtf8("Descrição"), 400)->Properties.Kind = ceMemo;
    // The file's name is a link: a click opens the stored file.
    TcxGridColumn* arquivo = Coluna(view_Anexos, "NOME_ARQUIVO", QStringLiteral("Arquivo"), 300);
    arquivo->Properties.Kind = ceHyperLink;
    arquivo->Properties.ReadOnly = true;
    // The link does not go to an address: the click is handled by reading the stored file's bytes
    // and opening a temporary copy.
    arquivo->Properties.OnStartClick = [this](TObject* s) { cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(s); };
    B_AdicionaAnexos->OnClick = [this](TObject* s) { B_AdicionaAnexosClick(s); };
    B_ModificaAnexos->OnClick = [this](TObject* s) { B_ModificaAnexosClick(s); };
    B_ExcluiAnexos->OnClick = [this](TObject* s) { B_ExcluiAnexosClick(s); };
    view_Anexos->OnDblClick = [this](TObject* s) { view_AnexosDblClick(s); };
    // BeforePost is the common check for rows added or changed through the dialog, and AfterScroll
    // adapts the buttons to the row on which the user stands.
    Q_NotaEntradaAnexos.BeforePost = [this](TDataSet* d) { Q_NotaEntradaAnexosBeforePost(d); };
    Q_NotaEntradaAnexos.AfterScroll = [this](TDataSet* d) { Q_NotaEntradaAnexosAfterScroll(d); };

    // Freight apportioning.
    B_Adiciona_Nota = Botao(*this, Panel12, "B_Adiciona_Nota", QStringLiteral("Adiciona"), 4);
    B_Exclui_Nota = Botao(*this, Panel12, "B_Exclui_Nota", QStringLiteral("Exclui"), 86);
    PopupMenu6 = MenuSuspenso(*this, "PopupMenu6");
    Entrada(*this, PopupMenu6, QStringLiteral("AdicionaFrete"), QStringLiteral("Adiciona"), QStringLiteral("Ins"), B_Adiciona_Nota);
    Entrada(*this, PopupMenu6, QStringLiteral("ExcluiFrete"), QStringLiteral("Exclui"), QStringLiteral("Ctrl+Del"), B_Exclui_Nota);
    DS_Frete_Nota.DataSet(&Q_Frete_Nota);
    // Both names point to the same grid, which the window already has; this tab adds just the data
    // source, the menu and the columns.
    view_FreteNota = grd_FreteNota;
    grd_FreteNota->DataSource(&DS_Frete_Nota);
    grd_FreteNota->ReadOnly(true);
    grd_FreteNota->PopupMenu(PopupMenu6);
    grd_FreteNota->Columns.Add(QStringLiteral("ESPECIE"), QStringLiteral("Esp."), 40);
    grd_FreteNota->Columns.Add(QStringLiteral("NOTA_ENTRADA"), QStringLiteral("Nota Entrada"), 80);
    grd_FreteNota->Columns.Add(QStringLiteral("SERIE"), QString::fromUtf8("Série"), 40);
    grd_FreteNota->Columns.Add(QStringLiteral("CODIGO_FORNECEDOR"), QStringLiteral("Fornecedor"), 70);
    grd_FreteNota->Columns.Add(QStringLiteral("RAZAO_SOCIAL"), QString::fromUtf8("Razão Social"), 300);
    grd_FreteNota->Columns.Add(QStringLiteral("VALOR_TOTAL"), QStringLiteral("Valor"), 90);
    B_Adiciona_Nota->OnClick = [this](TObject* s) { B_Adiciona_NotaClick(s); };
    B_Exclui_Nota->OnClick = [this](TObject* s) { B_Exclui_NotaClick(s); };
    Q_Frete_Nota.BeforePost = [this](TDataSet* d) { Q_Frete_NotaBeforePost(d); };
    Q_Frete_Nota.AfterOpen = [this](TDataSet* d) { Q_Frete_NotaAfterOpen(d); };

    // Export invoices: edited in the grid, each change stored at once.
    auto* painelInvoice = new TPanel(this);
    painelInvoice->Name(QStringLiteral("PanelInvoice"));
    painelInvoice->Parent(TabInvoice);
    painelInvoice->SetBounds(0, 0, 980, 28);
    SpeedButton4 = Botao(*this, painelInvoice, "SpeedButton4", QStringLiteral("Adiciona"), 4);
    SpeedButton6 = Botao(*this, painelInvoice, "SpeedButton6", QStringLiteral("Exclui"), 86);
    PopupMenu11 = MenuSuspenso(*this, "PopupMenu11");
    Entrada(*this, PopupMenu11, QStringLiteral("AdicionaInvoice"), QStringLiteral("Adiciona"), QStringLiteral("Ins"), SpeedButton4);
    Entrada(*this, PopupMenu11, QStringLiteral("ExcluiInvoice"), QStringLiteral("Exclui"), QStringLiteral("Ctrl+Del"), SpeedButton6);
    DS_NotaEntradaInvoice.DataSet(&Q_NotaEntradaInvoice);
    view_NotaEntradaInvoice = GradeVisao(*this, TabInvoice, "cxGrid1", "view_NotaEntradaInvoice", &DS_NotaEntradaInvoice, PopupMenu11);
    // The control is kept apart from the view because focus is given to the grid.
    cxGrid1 = view_NotaEntradaInvoice->Control();
    // Undoes the read-only default of GradeVisao, since this list has no dialog of its own.
    view_NotaEntradaInvoice->OptionsData.Editing = true;
    Coluna(view_NotaEntradaInvoice, "CODIGO_EMPRESA", QStringLiteral("Empresa"), 60);
    // The export invoice is chosen by its search button (also F3), never typed.
    TcxGridColumn* numero = Coluna(view_NotaEntradaInvoice, "NUMERO_INVOICE", QString::fromUtf8("Número Invoice"), 120);
    numero->Properties.Kind = ceButtonEdit;
    numero->Properties.ReadOnly = true;
    numero->Properties.OnButtonClick = [this](TObject* s, int) { cxGrid1DBTableView1NUMERO_INVOICEPropertiesButtonClick(s); };
    for (const auto& [campo, titulo, largura] : {std::tuple{"ID_ORDEM_VENDA", QStringLiteral("Ordem de Venda"), 90},
                                                 std::tuple{"DESCRICAO", QString::fromUtf8("Descrição"), 300}}) {
        TcxGridColumn* c = Coluna(view_NotaEntradaInvoice, campo, titulo, largura);
        // The sales order and its description are filled from the chosen export invoice. They can
        // be neither typed nor entered, so they cannot disagree with the key stored in the row.
        c->Options.Editing = false;
        c->Options.Focusing = false;
    }
    TcxGridColumn* valor = Coluna(view_NotaEntradaInvoice, "VALOR", QStringLiteral("Valor Despesa"), 100);
    view_NotaEntradaInvoice->OptionsView.Footer = true;
    // This footer item feeds valor_total_invoice through its text event. SomaInvoices asks for the
    // text of item 0, so the sum has to remain the first summary item of the view.
    view_NotaEntradaInvoice->DataController.Summary.Add(valor, skSum, QStringLiteral("0.00"))->OnGetText =
        [this](TcxGridSummaryItem* item, const Variant& valor, bool rodape, QString& texto) {
            cxGrid1DBTableView1TcxGridDBDataControllerTcxDataSummaryFooterSummaryItems0GetText(item, valor, rodape, texto);
        };
    SpeedButton4->OnClick = [this](TObject* s) { SpeedButton4Click(s); };
    SpeedButton6->OnClick = [this](TObject* s) { SpeedButton6Click(s); };
    Q_Invoice.Name(QStringLiteral("Q_Invoice"));
    // The text is set once; each choice of an export invoice closes the query, changes its
    // parameter and opens it again.
    Q_Invoice.SQL.Text(NotaEntradaDetalheSQL::Invoice());
    Q_NotaEntradaInvoice.AfterInsert = [this](TDataSet* d) { Q_NotaEntradaInvoiceAfterInsert(d); };
    Q_NotaEntradaInvoice.BeforePost = [this](TDataSet* d) { Q_NotaEntradaInvoiceBeforePost(d); };
    Q_NotaEntradaInvoice.AfterPost = [this](TDataSet* d) { Q_NotaEntradaInvoiceAfterPost(d); };
    // A deleted row goes through the same handler as a posted one: it too has to be applied, and
    // the sum changes with it.
    Q_NotaEntradaInvoice.AfterDelete = [this](TDataSet* d) { Q_NotaEntradaInvoiceAfterPost(d); };
    Q_NotaEntradaInvoice.AfterOpen = [this](TDataSet*) {
        if (TField* f = Q_NotaEntradaInvoice.FindField(QStringLiteral("VALOR"))) f->DisplayFormat(QStringLiteral("###,###,##0.00"));
        // The footer's sum as the list comes, for the window's close check.
        SomaInvoices(false);
    };
}

// ---- freight apportioning --------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::B_Adiciona_NotaClick(TObject*)
{
    if (!B_Adiciona_Nota->Enabled()) return;
    // The invoice is saved before a share is attached to it. If the save raises, the method ends
    // here and the dialog does not appear.
    GravaNotaAntes();
    AbreFreteNota();
    F_Nota_Entrada_Frete_Novo->NovoRegistro(Q_Frete_Nota);
    AbreFreteNota();
}

void TF_Nota_Entrada_Detalhe_Novo::B_Exclui_NotaClick(TObject*)
{
    // The button's state is tested inside the handler, so a direct call respects it too. A closed
    // or empty list leaves nothing to delete.
    if (!B_Exclui_Nota->Enabled() || !Q_Frete_Nota.Active() || Q_Frete_Nota.IsEmpty()) return;
    F_Nota_Entrada_Frete_Novo->ExcluiRegistro(Q_Frete_Nota);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Frete_NotaAfterOpen(TDataSet*)
{
    // FindField gives null for a column the query does not have, so such a list still opens,
    // without the format.
    if (TField* f = Q_Frete_Nota.FindField(QStringLiteral("VALOR_TOTAL"))) f->DisplayFormat(QStringLiteral("###,###,##0.00"));
}

// A share over an invoice entered on another day than the freight is confirmed first.
void TF_Nota_Entrada_Detalhe_Novo::Q_Frete_NotaBeforePost(TDataSet*)
{
    // The invoice receiving the share is read from the database by the key in the row. When it is
    // not found there is no date to compare, and the post goes on without a question.
    auto q = Consulta(NotaEntradaDetalheSQL::NotaDoRateioFrete(),
                      {{"sequencial_nota_entrada", Q_Frete_Nota.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value()}});
    if (q->IsEmpty()) return;
    // These are references to fields, not copies: q has to stay alive and on this row until the
    // message has been put together.
    const TField& entrada = q->FieldByName(QStringLiteral("DATA_ENTRADA"));
    const TField& frete = Campo("DATA_ENTRADA");
    // Just the day counts: entries at 08:00 and 17:30 of the same date raise no question. If
    // either date is missing, nothing is asked.
    if (entrada.IsNull() || frete.IsNull() || entrada.AsDateTime().DatePart() == frete.AsDateTime().DatePart()) return;
    // Any answer other than Yes ends in Abort, whose silent exception stops the post without a
    // further message and leaves the row unposted.
    if (MessageDlg(QStringLiteral("A nota entrada ") + q->FieldByName(QStringLiteral("NOTA_ENTRADA")).AsString() +
                       QString::fromUtf8(" a qual irá fazer o rateio possui data entrada ") + DateToStr(entrada.AsDateTime()) +
                       QStringLiteral(" diferente da nota do frete ") + DateToStr(frete.AsDateTime()) + QStringLiteral(", deseja prosseguir ?"),
                   mtConfirmation, mbYesNo) != mrYes)
        Abort();
}

// ---- export invoices ---------------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton4Click(TObject*)
{
    if (!SpeedButton4->Enabled()) return;
    // The invoice is saved first because the new row takes its key in AfterInsert.
    GravaNotaAntes();
    if (cxGrid1->CanFocus()) cxGrid1->SetFocus();
    // A list that is already open is not reopened, so the insert happens at the user's current
    // position.
    if (!Q_NotaEntradaInvoice.Active()) AbreComChave(Q_NotaEntradaInvoice);
    Q_NotaEntradaInvoice.Insert();
}

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton6Click(TObject*)
{
    if (!SpeedButton6->Enabled() || !Q_NotaEntradaInvoice.Active() || Q_NotaEntradaInvoice.IsEmpty()) return;
    // The save comes before the question: answering No keeps the export invoice's row, but the
    // invoice has been saved by then.
    GravaNotaAntes();
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYesNo) != mrYes) return;
    // The delete fires AfterDelete, which sends the change to the database and checks the sum
    // again.
    Q_NotaEntradaInvoice.Delete();
}

void TF_Nota_Entrada_Detalhe_Novo::cxGrid1DBTableView1NUMERO_INVOICEPropertiesButtonClick(TObject*)
{
    if (!Q_NotaEntradaInvoice.Active()) return;
    // The search window is created at its first use and kept in the global pointer for later ones.
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = new TF_PesquisaGlobal5(Application);
    const Variant escolhida = F_PesquisaGlobal5->Open(NotaEntradaDetalheSQL::PesquisaInvoices(), 2, 3, 3, pgWordSearch);
    // Leaving the search without a choice changes nothing, and the row is not even put into edit.
    if (escolhida.IsNullOrEmpty()) return;
    TQuery& ni = Q_NotaEntradaInvoice;
    // A stored row has to enter edit before its fields are written. A row still being inserted
    // stays in insert, so that it is posted as new.
    if (ni.State() != dsEdit && ni.State() != dsInsert) ni.Edit();
    ni.FieldByName(QStringLiteral("ID_INVOICE")).Value(escolhida);
    Q_Invoice.Close();
    Q_Invoice.ParamByName(QStringLiteral("id_invoice")).Value(escolhida);
    Q_Invoice.Open();
    // The row's key is already set; these columns are copied so that the grid shows the choice at
    // once, without reopening the list. A column the list lacks is skipped.
    for (const char* c : {"NUMERO_INVOICE", "ID_ORDEM_VENDA", "DESCRICAO", "CODIGO_EMPRESA"})
        if (TField* f = ni.FindField(QLatin1String(c))) f->Value(Q_Invoice.FieldByName(QLatin1String(c)).Value());
}

void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaInvoiceAfterInsert(TDataSet*)
{
    Q_NotaEntradaInvoice.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value(Chave());
    // The key is taken at insertion and not at the post, because BeforePost uses it to leave the
    // row itself out of the duplicate search.
    Q_NotaEntradaInvoice.FieldByName(QStringLiteral("ID_NOTA_ENTRADA_INVOICE")).AsFloat(ProximoSequencial(QStringLiteral("norva_mat.sq_nota_entrada_invoice")));
}

void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaInvoiceBeforePost(TDataSet*)
{
    // With the tab hidden no duplicate search is made and the post goes on.
    if (!TabInvoice->TabVisible()) return;
    TQuery& q = Q_NotaEntradaInvoice;
    // Suppose row 7 holds export invoice 50. Changing its value finds no other row with 50, and
    // the post continues. Choosing 50 again in row 8 finds row 7, and the post is refused.
    if (Consulta(NotaEntradaDetalheSQL::InvoiceJaRelacionada(), {{"sequencial_nota_entrada", Chave()},
                                                                 {"id_invoice", q.FieldByName(QStringLiteral("ID_INVOICE")).Value()},
                                                                 {"id_nota_entrada_invoice", q.FieldByName(QStringLiteral("ID_NOTA_ENTRADA_INVOICE")).Value()}})
            ->IsEmpty())
        return;
    MessageDlg(QString::fromUtf8("Operação não permitida ! Selecione uma invoice que não esteja relacionada para esta Nota de Entrada !"), mtWarning, mbOK);
    // The row is discarded: a new one goes, a changed one gets its stored values back.
    q.Cancel();
    // Cancel alone would let the handler return normally, and the post would continue. The silent
    // exception is what stops it.
    Abort();
}

void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaInvoiceAfterPost(TDataSet*)
{
    // The post has reached just the local cache. ApplyUpdates sends it to the database and
    // CommitUpdates then clears the cache, so the same change is not sent twice. The sum comes
    // last, over the rows as they now stand.
    Q_NotaEntradaInvoice.ApplyUpdates();
    Q_NotaEntradaInvoice.CommitUpdates();
    SomaInvoices(true);
}

// The footer's sum of the export invoices goes into valor_total_invoice each time its text is
// produced; the warning above the invoice's value is shown by the changes of the list (a box
// opened while the footer is painted would paint the grid again under it).
void TF_Nota_Entrada_Detalhe_Novo::cxGrid1DBTableView1TcxGridDBDataControllerTcxDataSummaryFooterSummaryItems0GetText(TcxGridSummaryItem*,
                                                                                                                   const Variant& AValue, bool,
                                                                                                                   QString&)
{
    // An empty list has a null sum, kept as 0. Rounding removes the residue of binary addition:
    // 0.1 + 0.2 is kept as 0.3, so a later comparison in cents is not upset by it.
    valor_total_invoice = Variant(AValue.IsNullOrEmpty() ? 0.0 : ArredondaCasas(2, AValue.ToDouble()));
}

void TF_Nota_Entrada_Detalhe_Novo::SomaInvoices(bool avisa)
{
    // The list may be opened before its view or its footer item exists; there is nothing to sum
    // then.
    if (!view_NotaEntradaInvoice || view_NotaEntradaInvoice->DataController.Summary.Count() == 0) return;
    // The returned text is dropped on purpose: asking for it fires the text event, which refreshes
    // valor_total_invoice. Without this call the next line could read the sum from before the
    // change.
    view_NotaEntradaInvoice->DataController.Summary.FooterSummaryTexts(0);
    const double soma = valor_total_invoice.IsNullOrEmpty() ? 0 : valor_total_invoice.ToDouble();
    // Only a warning: the window's close check decides.
    if (avisa && soma > 0 && soma > ArredondaCasas(2, Campo("VALOR_TOTAL").AsFloat())) {
        // By this point the change has been applied, so the message undoes nothing. With an
        // invoice of 1000.00 and expenses of 600.00 and 400.01, the sum 1000.01 brings it up;
        // exactly 1000.00 does not.
        MessageDlg(QString::fromUtf8("A soma das despesas por Invoice não pode ultrapassar o Valor Total da Nota! "), mtError, mbOK);
        if (cxGrid1->CanFocus()) cxGrid1->SetFocus();
    }
}

// Saves the invoice before a row that depends on it is added or changed, and leaves it in edit so
// that the user can go on. Grava is called even if nothing was changed, as the table is put into
// edit first. An exception from Grava leaves the caller too, so the dependent row is not begun.
void TF_Nota_Entrada_Detalhe_Novo::GravaNotaAntes()
{
    if (!EmEdicao(MainTable)) MainTable->Edit();
    Grava();
    if (!EmEdicao(MainTable)) MainTable->Edit();
}

// ---- related documents -------------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::AtualizaDocumentosRelacionados()
{
    // A type list without its two columns leaves the combo empty rather than failing the show.
    const bool lista = Q_TipoDocRelacionados.Active() && Q_TipoDocRelacionados.FindField(QStringLiteral("CODIGO")) &&
                       Q_TipoDocRelacionados.FindField(QStringLiteral("DESCRICAO"));
    // The list source is assigned just when it has to change, so a refresh does not detach and
    // reattach a combo that is already right.
    if (lista != (dbcomboTipo->ListSource() != nullptr)) dbcomboTipo->ListSource(lista ? &DS_TipoDocRelacionados : nullptr);
    AbreComChave(q_DocumentosRelacionados);
    // The formats belong to the fields of the opened query, so they are set after the opening and
    // just on columns that came with it.
    for (const char* c : {"VALOR_TOTAL", "VALOR_FRETE", "VALOR_RATEIO"})
        if (TField* f = q_DocumentosRelacionados.FindField(QLatin1String(c))) f->DisplayFormat(QStringLiteral("0.00"));
    if (TField* f = q_DocumentosRelacionados.FindField(QStringLiteral("CHAVE_ACESSO")))
        f->EditMask(QStringLiteral("99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_"));
    // The type of an invoice with related documents cannot change.
    if (!q_DocumentosRelacionados.IsEmpty()) {
        // The rows were related under the current type, which also decides the columns shown. The
        // combo is released when the last row is gone.
        dbcomboTipo->Enabled(false);
        checkRateioManual->Enabled(false);
    } else {
        dbcomboTipo->Enabled(true);
        // The handler is called directly to bring the check box, RATEIO_MANUAL and the columns in
        // line with the type of an invoice that has no related documents yet.
        dbcomboTipoCloseUp(dbcomboTipo);
    }
    // Run for both branches, so the share column follows the field also when the list has rows.
    checkRateioManualClick(checkRateioManual);
}

void TF_Nota_Entrada_Detalhe_Novo::b_delDocumentosRelacionadosClick(TObject*)
{
    if (!b_delDocumentosRelacionados->Enabled() || !q_DocumentosRelacionados.Active() || q_DocumentosRelacionados.IsEmpty()) return;
    if (MessageDlg(QString::fromUtf8("Confirma exclusão do registro?"), mtConfirmation, mbYesNo) != mrYes) return;
    // The row is deleted by a statement of its own, not through the query, which is why the list
    // is reopened next. That refresh also unlocks the type when this was the last row.
    ExecutaTransacao(NotaEntradaDetalheSQL::ExcluiDocumentoRelacionado(),
                     {{"id_nota_entrada_documentos", q_DocumentosRelacionados.FieldByName(QStringLiteral("ID_NOTA_ENTRADA_DOCUMENTOS")).Value()}});
    AtualizaDocumentosRelacionados();
}

// Brings the tab in line with the type of related documents. Manual apportioning belongs to entry
// invoices ("NE"); with another type the box is hidden and disabled. It runs when the combo closes
// and, called directly, when the list is refreshed empty.
void TF_Nota_Entrada_Detalhe_Novo::dbcomboTipoCloseUp(TObject*)
{
    const QString tipo = Campo("TIPO_DOCUMENTOS_RELACIONADOS").AsString();
    const bool entrada = tipo == QLatin1String("NE");
    checkRateioManual->Visible(entrada);
    checkRateioManual->Enabled(entrada);
    // A hidden box must not leave its mark behind, or the share column would stay visible under
    // the new type. The field is written just while the invoice is in edit, since writing to a row
    // that is merely browsed raises.
    if (!entrada && Campo("RATEIO_MANUAL").AsString() == QLatin1String("1") && EmEdicao(MainTable)) Campo("RATEIO_MANUAL").AsFloat(0);
    // This has to come after the check box is enabled above: with rows in the list it disables the
    // box again, and the reverse order would leave it open to change.
    ExibeColunasRelacionados();
    checkRateioManualClick(checkRateioManual);
}

// The related documents' columns by the invoice's type of them: the freight of an outgoing
// invoice only on a freight invoice whose company closes freight by billing; a CT-e shows its
// issue date, any other document its entry date.
void TF_Nota_Entrada_Detalhe_Novo::ExibeColunasRelacionados()
{
    const QString tipo = Campo("TIPO_DOCUMENTOS_RELACIONADOS").AsString();
    // Repeats the lock here because dbcomboTipoCloseUp has just set the box by type alone, without
    // looking at the rows.
    if (q_DocumentosRelacionados.Active() && !q_DocumentosRelacionados.IsEmpty()) {
        dbcomboTipo->Enabled(false);
        checkRateioManual->Enabled(false);
    }
    // The order of the tests matters: the parameter is read after the query is known to be open
    // and to have the column, as FieldByName raises on an unknown one. Type "NS" with EH_FRETE and
    // the parameter both at "1" shows the freight value; a change in one of the three hides it.
    view_DocRelacionados->Columns(8)->Visible(tipo == QLatin1String("NS") && Campo("EH_FRETE").AsString() == QLatin1String("1") && Q_Parametros.Active() &&
                                              Q_Parametros.FindField(QStringLiteral("FECHAMENTO_FRETE_FATURAMENTO")) &&
                                              Q_Parametros.FieldByName(QStringLiteral("FECHAMENTO_FRETE_FATURAMENTO")).AsString() == QLatin1String("1"));
    // Exactly one of the two date columns is visible: 5, the issue date, for "CT", and 4, the
    // entry date, for other types.
    const bool cte = tipo == QLatin1String("CT");
    view_DocRelacionados->Columns(4)->Visible(!cte);
    view_DocRelacionados->Columns(5)->Visible(cte);
}

// Shows or hides column 0, the share. Besides the click, it is called after a change of type and
// after each refresh of the list, as neither of those clicks the box.
void TF_Nota_Entrada_Detalhe_Novo::checkRateioManualClick(TObject*)
{
    // The box shows the field; the field decides also before the box has drawn it.
    view_DocRelacionados->Columns(0)->Visible(Campo("RATEIO_MANUAL").AsString() == QLatin1String("1"));
}

// Tells how much of the invoice is still to be apportioned, from stored values. The id -1 leaves
// no stored row out: a total of 1000.00 with shares of 300.00 and 250.50 gives 449.50. When the
// shares exceed the total, or the invoice is not stored yet, the result is 0 and not a negative
// number.
double TF_Nota_Entrada_Detalhe_Novo::retornaValorPendenteRel()
{
    auto q = Consulta(NotaEntradaDetalheSQL::ValorRateioDocumentos(), {{"id", Variant(-1.0)}, {"sequencial_nota_entrada", Chave()}});
    if (q->IsEmpty()) return 0;
    const double pendente = q->FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat() - q->FieldByName(QStringLiteral("RATEADO")).AsFloat();
    return pendente > 0 ? ArredondaCasas(2, pendente) : 0;
}

// Refuses the current row when its share, added to the stored shares of the other rows, exceeds
// the invoice's value. The current row is left out of the stored sum and added from the dataset,
// so the share being edited counts once, with its new value.
void TF_Nota_Entrada_Detalhe_Novo::validaValorRateioDocRel()
{
    TQuery& d = q_DocumentosRelacionados;
    auto q = Consulta(NotaEntradaDetalheSQL::ValorRateioDocumentos(),
                      {{"id", d.FieldByName(QStringLiteral("ID_NOTA_ENTRADA_DOCUMENTOS")).Value()}, {"sequencial_nota_entrada", Chave()}});
    // An invoice without a stored row has no other shares, which gives 0.
    const double outros = q->IsEmpty() ? 0 : q->FieldByName(QStringLiteral("RATEADO")).AsFloat();
    // Cents are compared, so that a sum equal to the invoice's value passes.
    const double soma = ArredondaCasas(2, outros + d.FieldByName(QStringLiteral("VALOR_RATEIO")).AsFloat());
    // The limit comes from the invoice open in the window, not from the VALOR_TOTAL that the query
    // also returns, so a value changed but not yet saved counts.
    const double valorNota = ArredondaCasas(2, Campo("VALOR_TOTAL").AsFloat());
    // With 700.00 in other rows, a share of 300.00 makes 1000.00 and passes against an invoice of
    // 1000.00, while 300.01 makes 1000.01 and is refused. The message shows the sum without
    // trailing zeros, so 1000.50 appears as 1000.5.
    if (valorNota < soma)
        Recusa(QString::fromUtf8("Atenção! O valor do Rateio dos documentos referenciados de Entrada R$ ") + QString::number(soma, 'g', 15) +
                   QString::fromUtf8(" ultrapassou o valor da nota Fiscal R$ ") + Campo("VALOR_TOTAL").AsString() +
                   QStringLiteral("! Por Favor Verifique!"),
               mtError);
}

// Answers true when the document may still be related, and otherwise tells the user and answers
// false. The search leaves no row out, so the document of a row already stored is also reported as
// related.
bool TF_Nota_Entrada_Detalhe_Novo::verificaNotaRelacionada(const Variant& nota_relacionada)
{
    TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo* d = F_Nota_entrada_Detalhe_Documento_Referenciados_Novo;
    // The key alone does not say which kind of invoice it names; the page open in the dialog does.
    // Without a dialog the key is taken as that of an outgoing invoice.
    const bool entrada = d && d->pc_Notas->ActivePage() == d->ts_nota_entrada;
    if (Consulta(NotaEntradaDetalheSQL::JaRelacionada(entrada), {{"sequencial_nota_entrada", Chave()}, {"nota_relacionada", nota_relacionada}})
            ->IsEmpty())
        return true;
    MessageDlg(QString::fromUtf8("Documento já relacionado!"), mtInformation, mbOK);
    return false;
}

// A transshipment load list (its own, or the outgoing invoice's) is related only under a category
// that allows relating load lists; any other load list is always accepted.
bool TF_Nota_Entrada_Detalhe_Novo::verificaRomaneioRelacionado(const Variant& nota_relacionada, const Variant& romaneio)
{
    // Blank values are passed as null, because the query falls back on the outgoing invoice's load
    // list just when :romaneio is null.
    auto q = Consulta(NotaEntradaDetalheSQL::RomaneioRelacionado(), {{"romaneio", SemValor(romaneio) ? Variant(Null) : romaneio},
                                                                     {"nota_saida", SemValor(nota_relacionada) ? Variant(Null) : nota_relacionada},
                                                                     {"categoria", Campo("SEQUENCIAL_CATEGORIA_ENTRADA").Value()}});
    // The category matters just for a transshipment: mark 1 with permission 0 falls through to the
    // refusal, mark 1 with permission 1 is accepted, and a mark other than 1 is accepted whatever
    // the permission.
    if (q->FieldByName(QStringLiteral("TRANSBORDO_CARGA")).AsFloat() != 1 || q->FieldByName(QStringLiteral("PERMITE_RELACIONAR_ROMANEIO")).AsFloat() == 1)
        return true;
    // The callers refuse the post silently.
    return false;
}

// Finds the key of the document described by the current row's fields. It returns the key when one
// acceptable invoice matches; otherwise it shows the reason and returns -1, which callers must
// test before storing the result as a key.
double TF_Nota_Entrada_Detalhe_Novo::sequencial_nota(TTipo_Nota tipo_nota)
{
    TQuery& d = q_DocumentosRelacionados;
    const auto campo = [&d](const char* c) -> TField& { return d.FieldByName(QLatin1String(c)); };
    const bool entrada = tipo_nota == tn_Entrada;
    std::unique_ptr<TQuery> q;
    // For an entry invoice the number, series and species all have to be filled, as a blank one
    // finds nothing. For an outgoing invoice a blank load list, series or species just widens the
    // search.
    if (entrada)
        q = Consulta(NotaEntradaDetalheSQL::LocalizaNotaEntrada(), {{"cgc", TextoOuNulo(campo("CODIGO_FORNECEDOR"))},
                                                                    {"numero", Variant(NumeroDe(campo("NUMERO_DOCUMENTO").Value()))},
                                                                    {"serie", TextoOuNulo(campo("SERIE"))},
                                                                    {"especie", TextoOuNulo(campo("ESPECIE"))}});
    else
        q = Consulta(NotaEntradaDetalheSQL::LocalizaNotaSaida(), {{"numero", Variant(NumeroDe(campo("NUMERO_DOCUMENTO").Value()))},
                                                                  {"romaneio", TextoOuNulo(campo("SEQUENCIAL_ROMANEIO"))},
                                                                  {"serie", TextoOuNulo(campo("SERIE"))},
                                                                  {"especie", TextoOuNulo(campo("ESPECIE"))}});
    // Each refusal below goes through this helper, so the message and the -1 cannot come apart.
    const auto aviso = [](const QString& texto) {
        MessageDlg(texto, mtInformation, mbOK);
        return -1.0;
    };
    if (q->IsEmpty())
        return aviso(entrada ? QString::fromUtf8("A nota de entrada informada não foi localizada. Por favor, verifique os dados!")
                             : QString::fromUtf8("A nota de saída informada não foi localizada. Por favor, verifique os dados!"));
    // Several matches are not resolved by taking the first, which could relate the wrong invoice;
    // the user is sent to the search button instead.
    if (q->RecordCount() > 1)
        return aviso((entrada ? QString::fromUtf8("Existe mais de uma nota de entrada cadastrada com os parametros informados. ")
                              : QString::fromUtf8("Existe mais de uma nota de saída cadastrada com os parametros informados. ")) +
                     QLatin1Char('\r') + QStringLiteral("Por favor, localize a nota desejada pelo botão de pesquisa!"));
    const double chave = q->FieldByName(entrada ? QStringLiteral("SEQUENCIAL_NOTA_ENTRADA") : QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat();
    // Just an entry invoice can be the one being edited. An outgoing invoice's key comes from
    // another table, and an equal number there would mean nothing.
    if (entrada && Variant(chave) == Chave())
        return aviso(QString::fromUtf8("Operação não permitida! A Nota Fiscal que está sendo editada não pode ser relacionada a ela mesma!"));
    const QString situacao = q->FieldByName(QStringLiteral("SITUACAO")).AsString();
    // The first letter decides: C and R are the situations that the message describes as cancelled
    // or denied. The test comes after the invoice was found to be the only match.
    if (situacao.startsWith(QLatin1Char('C')) || situacao.startsWith(QLatin1Char('R')))
        return aviso(QString::fromUtf8("Operação não permitida! Nota Fiscal Cancelada ou Denegada!"));
    return chave;
}

// ---- asset history -----------------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::b_AdicionaHistoricoClick(TObject*)
{
    if (!b_AdicionaHistorico->Enabled()) return;
    // The invoice is saved before the dialog opens; a save that raises keeps the dialog closed.
    GravaNotaAntes();
    F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo->NovoRegistro(Q_HistoricoEquip);
}

void TF_Nota_Entrada_Detalhe_Novo::b_ModificaHistClick(TObject*)
{
    if (!b_ModificaHist->Enabled() || !Q_HistoricoEquip.Active() || Q_HistoricoEquip.IsEmpty()) return;
    F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo->AlteraRegistro(Q_HistoricoEquip);
    // The list is opened again after the dialog returns, whether or not the user changed the row.
    AbreComChave(Q_HistoricoEquip);
}

void TF_Nota_Entrada_Detalhe_Novo::b_ExcluiHistoricoClick(TObject*)
{
    if (!b_ExcluiHistorico->Enabled() || !Q_HistoricoEquip.Active() || Q_HistoricoEquip.IsEmpty()) return;
    F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo->ExcluiRegistro(Q_HistoricoEquip);
}

void TF_Nota_Entrada_Detalhe_Novo::view_HistoricoEquipDblClick(TObject*)
{
    // A double click counts as a press of the Modify button and, like the menu entries, does
    // nothing while it is disabled.
    if (b_ModificaHist->Enabled()) b_ModificaHist->Click();
}

// ---- attachments -------------------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::B_AdicionaAnexosClick(TObject*)
{
    if (!B_AdicionaAnexos->Enabled()) return;
    // The save runs just when the invoice is already in edit. GravaNotaAntes would otherwise put
    // it into edit by itself, so an invoice that is merely being viewed takes an attachment
    // without being changed.
    if (EmEdicao(MainTable)) GravaNotaAntes();
    F_Nota_Entrada_Detalhe_Anexos_Novo->NovoRegistro(Q_NotaEntradaAnexos);
}

void TF_Nota_Entrada_Detalhe_Novo::B_ModificaAnexosClick(TObject*)
{
    if (!B_ModificaAnexos->Enabled() || !Q_NotaEntradaAnexos.Active() || Q_NotaEntradaAnexos.IsEmpty()) return;
    // A title's attachment is its title's: only opened here.
    if (Q_NotaEntradaAnexos.FieldByName(QStringLiteral("TIPO")).AsString() != QLatin1String("N")) return;
    if (EmEdicao(MainTable)) GravaNotaAntes();
    F_Nota_Entrada_Detalhe_Anexos_Novo->AlteraRegistro(Q_NotaEntradaAnexos);
}

void TF_Nota_Entrada_Detalhe_Novo::B_ExcluiAnexosClick(TObject*)
{
    if (!B_ExcluiAnexos->Enabled() || !Q_NotaEntradaAnexos.Active() || Q_NotaEntradaAnexos.IsEmpty()) return;
    // The same rule as for a change: a row whose TIPO is not "N" is not deleted from here.
    if (Q_NotaEntradaAnexos.FieldByName(QStringLiteral("TIPO")).AsString() != QLatin1String("N")) return;
    if (EmEdicao(MainTable)) GravaNotaAntes();
    F_Nota_Entrada_Detalhe_Anexos_Novo->ExcluiRegistro(Q_NotaEntradaAnexos, true);
}

// A double click takes the same path as the button, whose handler ignores an empty list and rows
// that are not the invoice's own.
void TF_Nota_Entrada_Detalhe_Novo::view_AnexosDblClick(TObject*) { B_ModificaAnexos->Click(); }

// An attachment needs both a file name and a description, and blanks count as missing. The file is
// checked first, so a row lacking both gets the message about the file.
void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaAnexosBeforePost(TDataSet*)
{
    if (Q_NotaEntradaAnexos.FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString().trimmed().isEmpty())
        Recusa(QString::fromUtf8("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique."), mtError);
    if (Q_NotaEntradaAnexos.FieldByName(QStringLiteral("DESCRICAO")).AsString().trimmed().isEmpty())
        Recusa(QString::fromUtf8("OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique."), mtError);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaAnexosAfterScroll(TDataSet*)
{
    const QString s = Situacao();
    // In these situations the buttons are left as they were set elsewhere. Going on would enable
    // them again as soon as the user moved to one of the invoice's own rows.
    if (s == QLatin1String("F") || s == QLatin1String("C") || s == QLatin1String("R")) return;
    // An empty list counts as the invoice's own, which leaves the buttons enabled after a title's
    // row disabled them; their handlers ignore a click while there is no row.
    const bool propria = Q_NotaEntradaAnexos.IsEmpty() || Q_NotaEntradaAnexos.FieldByName(QStringLiteral("TIPO")).AsString() == QLatin1String("N");
    B_ModificaAnexos->Enabled(propria);
    B_ExcluiAnexos->Enabled(propria);
}

void TF_Nota_Entrada_Detalhe_Novo::cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(TObject*)
{
    if (!Q_NotaEntradaAnexos.Active() || Q_NotaEntradaAnexos.IsEmpty()) return;
    // The row's TIPO chooses the table in which ID_ANEXO is looked up: "T" for the title's
    // attachments, otherwise the invoice's.
    const bool titulo = Q_NotaEntradaAnexos.FieldByName(QStringLiteral("TIPO")).AsString() == QLatin1String("T");
    // The file's content is read at the click, for this one row. If the attachment has been
    // deleted meanwhile, nothing comes back and the click has no effect.
    auto q = Consulta(NotaEntradaDetalheSQL::AnexoParaAbrir(titulo), {{"id_anexo", Q_NotaEntradaAnexos.FieldByName(QStringLiteral("ID_ANEXO")).Value()}});
    if (q->IsEmpty()) return;
    const QString nome = q->FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString();
    // A stored file is a program only if someone stored one: it is opened only when the user asks.
    if (MessageDlg(QStringLiteral("Deseja abrir o arquivo ") + nome + QStringLiteral("?"), mtConfirmation, mbYesNo) != mrYes) return;
    try {
        // The bytes are first written under the temporary folder, and the path that results is
        // what gets opened. The user sees a copy: changes made to it are not stored back by this
        // method.
        AbreArquivo(GravaAnexoParaAbrir(PrivateTempFolder(QStringLiteral("norva-anexos")), nome, q->FieldByName(QStringLiteral("ARQUIVO")).AsBytes()));
    } catch (const Exception& e) {
        // A failure to write or open the copy is reported with its own message, through the same
        // refusal used by the window's other checks.
        Recusa(e.Message(), mtError);
    }
}
