// The lower tabs of the detail window's header: transport (freight and transport modality,
// carrier, plate, volumes, cities), accounting (commitment or account and cost object) and
// energy (connection type and voltage group of a utility bill).
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_Cabecalho_p.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_Negocio.h"
#include "shell/routines/U_NORVA_Tela.h"

using namespace NotaEntradaCabecalhoSQL;
using namespace NotaEntradaCabecalho;

namespace {
// The codes are compared as exact text, without trimming. These models are the ones whose
// transport fields follow the category's modality; for any other, AplicaModalidadesCategoria
// simply opens the fields.
bool ModeloTransporte(const QString& m)
{
    return m == QLatin1String("57") || m == QLatin1String("63") || m == QLatin1String("67");
}

// Shared by the origin and destination buttons, so both offer the same city list with the same
// search settings.
Variant PesquisaCidadeGlobal5()
{
    return Pesquisa5(PesquisaCidade(), 1, 2, 1);
}
} // namespace

// ---- transport ----------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::Q_ModalidadeFreteBeforeOpen(TDataSet*)
{
    // This default stands when the parameters are closed or empty, or when the version is missing
    // or blank. The parameter is bound in the handler so that whoever opens the query gets the
    // current version.
    QString versao = QStringLiteral("3.10");
    if (Q_Parametros.Active() && !Q_Parametros.IsEmpty())
        if (const TField* v = Q_Parametros.FindField(QStringLiteral("VERSAO_XML_NFE")); v && !v->AsString().isEmpty()) versao = v->AsString();
    Q_ModalidadeFrete.ParamByName(QStringLiteral("VERSAO_XML_NFE")).AsString(versao);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_ModalidadeTransporteBeforeOpen(TDataSet*)
{
    // The category is read at the moment of opening. A query already open keeps the rows of the
    // former category, so it must be closed and reopened after a change.
    Q_ModalidadeTransporte.ParamByName(QStringLiteral("sequencial_categoria_entrada")).Value(Campo("SEQUENCIAL_CATEGORIA_ENTRADA").Value());
}

void TF_Nota_Entrada_Detalhe_Novo::DesabilitaTransporte()
{
    // The freight panel, Pn_ModalidadeFrete, is not in this list, though HabilitaTransporte does
    // enable it; AplicaModalidadesCategoria sets its state separately.
    for (TControl* c : std::initializer_list<TControl*>{PnlTransporte, Panel4, Pn_ModalidadeTransporte, Label17, Label20, Label16, Label18, lblCidadeOrigem,
                                                        lblCidadeDestino, lblQtdVolumes, lblEspVol, DBText19, DBText18, DBText3, DBText20, b_modalidade,
                                                        b_transportadora, btnCidadeOrigem, btnCidadeDestino})
        c->Enabled(false);
    // The colours are set by hand along with the state: clMenu for a locked field, clWindow for an
    // open one. The two methods name the same edits, so a new transport edit belongs in both.
    DBLookupComboBox2->Color(clMenu);
    for (TWinControl* e : std::initializer_list<TWinControl*>{DBEdit17, DBEdit13, DBEdit14, DBEdit15, DBEdit19, DBEdit22, DBEdit12, DBEdit18})
        e->Color(clMenu);
}

void TF_Nota_Entrada_Detalhe_Novo::HabilitaTransporte()
{
    // The panel's own controls are enabled first, then the labels, texts and panels are named one
    // by one.
    HabilitaControles(*PnlTransporte, true);
    for (TControl* c : std::initializer_list<TControl*>{PnlTransporte, Panel4, Pn_ModalidadeFrete, Pn_ModalidadeTransporte, Label17, Label20, Label16, Label18,
                                                        lblCidadeOrigem, lblCidadeDestino, lblQtdVolumes, lblEspVol, DBText19, DBText18, DBText3, DBText20})
        c->Enabled(true);
    DBLookupComboBox2->Color(clWindow);
    for (TWinControl* e : std::initializer_list<TWinControl*>{DBEdit17, DBEdit13, DBEdit14, DBEdit15, DBEdit19, DBEdit22, DBEdit12, DBEdit18})
        e->Color(clWindow);
}

void TF_Nota_Entrada_Detalhe_Novo::AplicaModalidadesCategoria()
{
    // Applies the category's transport modality to the fields. The steps are: lock everything,
    // read the category's row, write its freight kind and modality if the category or model
    // changed, then reopen what the user may still fill in. With the tab hidden nothing is
    // touched.
    if (!tbsTransporte->TabVisible()) return;
    // Outside a transport model the fields stay open.
    if (!ModeloTransporte(Campo("CODIGO_MODELO_DOCUMENTO").AsString())) {
        HabilitaTransporte();
        return;
    }
    // Only in edit.
    if (!Editando()) return;
    // The model's transport modalities.
    DesabilitaTransporte();
    // Closing first forces the BeforeOpen handler to run again and bind the invoice's present
    // category.
    Q_ModalidadeTransporte.Close();
    Q_ModalidadeTransporte.Open();
    // Without one, open on an open invoice.
    if (Q_ModalidadeTransporte.IsEmpty()) {
        // Only situation F keeps the fields locked here. The test further down, for a category
        // with a modality, also keeps them locked for C and R.
        if (Situacao() != QLatin1String("F"))
            HabilitaTransporte();
        else
            DesabilitaTransporte();
        return;
    }
    // The defaults are written once per category and model; a value changed by hand on a
    // reopened invoice stays.
    const bool mudou = NumeroOuZero(Campo("SEQUENCIAL_CATEGORIA_ENTRADA").Value()) != NumeroOuZero(v_sequencial_categoria_entrada_old) ||
                       Campo("CODIGO_MODELO_DOCUMENTO").AsString() != v_codigo_modelo_documento_old;
    // The modality's freight kind.
    const QString frete = Q_ModalidadeTransporte.FieldByName(QStringLiteral("tipo_frete")).AsString().trimmed();
    // The category names a freight kind, so the value comes from it. It is written only when the
    // category or model differs from the remembered one: reopening an invoice with the same
    // category and model leaves TIPO_FRETE as it is stored.
    if (!frete.isEmpty()) {
        Label17->Enabled(false);
        Pn_ModalidadeFrete->Enabled(false);
        DBLookupComboBox2->Color(clMenu);
        if (!Q_ModalidadeFrete.Active()) Q_ModalidadeFrete.Open();
        if (mudou) Campo("TIPO_FRETE").AsString(frete);
    } else {
        // A category without a freight kind leaves the choice to the user, and the value already
        // in TIPO_FRETE is not cleared.
        Pn_ModalidadeFrete->Enabled(true);
        Label17->Enabled(true);
        DBLookupComboBox2->Color(clWindow);
    }
    // The category keeps the modality's id; the edit and its exit work with its code.
    const QString modalidade = Q_ModalidadeTransporte.FieldByName(QStringLiteral("id_modalidade_transporte")).AsString().trimmed();
    if (!modalidade.isEmpty()) {
        if (mudou) {
            // The code is written first because DBEdit17Exit starts from it to fill in the id, the
            // description and the plate setting. It is called directly, since assigning a field
            // from code raises no exit event.
            Campo("CODIGO_MODALIDADE_TRANSPORTE").Value(Q_ModalidadeTransporte.FieldByName(QStringLiteral("codigo_modalidade_transporte")).Value());
            DBEdit17Exit(DBEdit17);
        }
        // Only the first letter of the situation is compared. C, F and R leave the fields locked;
        // any other, including an empty situation, opens them.
        const QString s = Situacao().left(1);
        if (s != QLatin1String("C") && s != QLatin1String("F") && s != QLatin1String("R")) HabilitaTransporte();
    } else {
        Label20->Enabled(true);
        Pn_ModalidadeTransporte->Enabled(true);
        DBEdit17->Color(clWindow);
    }
}

void TF_Nota_Entrada_Detalhe_Novo::SugereTransportadora()
{
    // Only a CT-e on its transport tab, in edit.
    if (Campo("CODIGO_MODELO_DOCUMENTO").AsString() != QLatin1String("57") || !tbsTransporte->TabVisible() || !Editando()) return;
    // An unchanged partner keeps its carrier.
    if (NumeroOuZero(Campo("CODIGO_FORNECEDOR").Value()) == NumeroOuZero(v_codigo_fornecedor_old) &&
        NumeroOuZero(Campo("CODIGO_CLIENTE").Value()) == NumeroOuZero(v_codigo_cliente_old))
        return;
    // The carrier is registered on the partner's entity, which the partner's row names.
    const bool cliente = !Campo("CODIGO_CLIENTE").AsString().trimmed().isEmpty();
    // The customer wins when both are filled: with customer 12 and supplier 40 the search goes by
    // customer 12. Null and 0 both count as no partner.
    const double parceiro = NumeroOuZero(Campo(cliente ? "CODIGO_CLIENTE" : "CODIGO_FORNECEDOR").Value());
    // Without a partner, a new invoice's carrier is cleared.
    if (parceiro <= 0) {
        // A stored invoice that loses its partner keeps its carrier; only one being inserted has
        // it cleared, together with the name shown.
        if (Inserindo() && !Campo("SEQUENCIAL_TRANSPORTADORA").AsString().trimmed().isEmpty()) {
            Campo("SEQUENCIAL_TRANSPORTADORA").Clear();
            Campo("RAZAO_SOCIAL").Clear();
        }
        return;
    }
    // Customers and suppliers live in different tables, but both rows carry ID_ENTIDADE, which is
    // what the carrier query searches by.
    const Variant entidade = cliente ? BuscaValor(QStringLiteral("NORVA_FIN.CLIENTE"), QStringLiteral("ID_ENTIDADE"), QStringLiteral("CODIGO_CLIENTE"),
                                                  QString(), Variant(parceiro))
                                     : BuscaValor(QStringLiteral("NORVA_MAT.FORNECEDOR"), QStringLiteral("ID_ENTIDADE"),
                                                  QStringLiteral("CODIGO_FORNECEDOR"), QString(), Variant(parceiro));
    // The partner's entity as a carrier.
    auto t = Consulta(TransportadoraDaEntidade(), {{"id_entidade", Variant(NumeroOuZero(entidade))}});
    if (t->IsEmpty()) {
        // None: no carrier.
        Campo("SEQUENCIAL_TRANSPORTADORA").Clear();
        // With the carrier now empty, the exit handler clears the name, provided the carrier
        // button is enabled.
        DBEdit13Exit(DBEdit13);
        return;
    }
    // The carrier found, where it changes.
    const Variant achada = t->FieldByName(QStringLiteral("sequencial_transportadora")).Value();
    // Compared as numbers, so a null carrier and a 0 are the same and a difference of type alone
    // does not count as a change.
    if (NumeroOuZero(achada) != NumeroOuZero(Campo("SEQUENCIAL_TRANSPORTADORA").Value())) {
        const bool tem = NumeroOuZero(Campo("SEQUENCIAL_TRANSPORTADORA").Value()) > 0;
        // The conditions run from left to right, so the question appears only on a stored invoice
        // that already has another carrier. A new invoice, or one without a carrier, takes the one
        // found directly. With 8 stored and 15 found, answering no keeps 8.
        if (Inserindo() || !tem ||
            MessageDlg(QStringLiteral("Deseja alterar a Transportadora da aba de Transporte ?"), mtConfirmation, mbYesNo, 0) == mrYes)
            Campo("SEQUENCIAL_TRANSPORTADORA").Value(achada);
    }
    // Runs whether or not the carrier was replaced, so the plate, its state and the name are read
    // again from the carrier the invoice ends up with.
    DBEdit13Exit(DBEdit13);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit13Exit(TObject*)
{
    // A disabled carrier button means the transport fields are locked, and then the exit neither
    // looks up nor overwrites anything.
    if (!Editando() || !b_transportadora->Enabled()) return;
    // No carrier clears its name.
    const double transportadora = NumeroOuZero(Campo("SEQUENCIAL_TRANSPORTADORA").Value());
    if (transportadora <= 0) {
        Campo("RAZAO_SOCIAL").Clear();
        return;
    }
    // An unknown carrier is refused.
    auto t = Consulta(Transportadora(), {{"SEQUENCIAL_TRANSPORTADORA", Variant(transportadora)}});
    if (t->IsEmpty()) Recusa(QStringLiteral("Tranportadora não encontrada ou não cadastrada!"), mtWarning, DBEdit13);
    // The plate and its state come from the carrier's registration and replace whatever the
    // invoice had, including a plate typed by hand.
    Campo("PLACA_VEICULO").Value(t->FieldByName(QStringLiteral("PLACA_VEICULO")).Value());
    Campo("UF_PLACA").Value(t->FieldByName(QStringLiteral("UF_PLACA")).Value());
    // The three values are already in the record when the activity check below refuses an inactive
    // carrier.
    Campo("RAZAO_SOCIAL").Value(t->FieldByName(QStringLiteral("Razao_Social")).Value());
    // So is an inactive one.
    if (EntidadeAtiva(NumeroOuZero(t->FieldByName(QStringLiteral("id_entidade")).Value())) == 0)
        Recusa(QStringLiteral("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "), mtError);
}

void TF_Nota_Entrada_Detalhe_Novo::b_transportadoraClick(TObject*)
{
    FocaSeVisivel(DBEdit13);
    const Variant escolhida = AbrePesquisaGlobal(PesquisaTransportadora(), 2, true);
    // A cancelled search returns before the record is put in edit, so opening and closing the
    // search leaves the invoice unmodified. The other search buttons of these tabs follow the same
    // order.
    if (escolhida.IsNullOrEmpty()) return;
    if (!Editando()) MainTable->Edit();
    Campo("SEQUENCIAL_TRANSPORTADORA").Value(escolhida);
    // The choice is assigned from code, so the edit's exit is run by hand to validate it and bring
    // in the dependent fields.
    DBEdit13Exit(DBEdit13);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit13KeyDown(TObject*, Word& Key, TShiftState) { F3(Key, b_transportadora); }

// Turns the typed code into the modality's id, description and plate setting. It serves three
// paths: leaving the edit, picking from the search, and the default that
// AplicaModalidadesCategoria writes.
void TF_Nota_Entrada_Detalhe_Novo::DBEdit17Exit(TObject*)
{
    if (!Editando()) return;
    // No modality clears its key.
    const QString codigo = Campo("CODIGO_MODALIDADE_TRANSPORTE").AsString().trimmed();
    if (codigo.isEmpty()) {
        // The fields derived from the code are emptied along with it, so the invoice does not keep
        // the id of a modality no longer shown.
        Campo("ID_MODALIDADE_TRANSPORTE").Clear();
        Campo("DESCRICAO_MODALIDADE_TRANSP").AsString(QString());
        Campo("UTILIZA_PLACA").AsFloat(0);
        return;
    }
    // An unknown modality is refused.
    auto m = Consulta(ModalidadeTransporte(), {{"codigo_modalidade_transporte", Variant(codigo)}});
    if (m->IsEmpty()) Recusa(QStringLiteral("Modalidade de Transporte não encontrada!"), mtWarning, DBEdit17);
    // Its key and description.
    Campo("ID_MODALIDADE_TRANSPORTE").Value(m->FieldByName(QStringLiteral("id_modalidade_transporte")).Value());
    Campo("DESCRICAO_MODALIDADE_TRANSP").Value(m->FieldByName(QStringLiteral("descricao_modalidade_transp")).Value());
    // The plate setting is copied into the record as well as used for the display below.
    Campo("UTILIZA_PLACA").Value(m->FieldByName(QStringLiteral("utiliza_placa")).Value());
    // The plate where it uses one.
    ExibePlacaVeiculo(NumeroOuZero(m->FieldByName(QStringLiteral("utiliza_placa")).Value()) == 1);
}

void TF_Nota_Entrada_Detalhe_Novo::b_modalidadeClick(TObject*)
{
    FocaSeVisivel(DBEdit17);
    const Variant escolhida = AbrePesquisaGlobal(PesquisaModalidadeTransporte(), 1, true);
    if (escolhida.IsNullOrEmpty()) return;
    if (!Editando()) MainTable->Edit();
    // The search must return the modality's code, not its id: DBEdit17Exit looks the row up by
    // code and finds the id itself.
    Campo("CODIGO_MODALIDADE_TRANSPORTE").Value(escolhida);
    DBEdit17Exit(DBEdit17);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit17KeyDown(TObject*, Word& Key, TShiftState) { F3(Key, b_modalidade); }

namespace {
// Copies a city's name into the invoice's descriptive column, looking it up by the id held in the
// other column. It writes to the record, so its callers check for edit first.
void DescreveCidade(TDataSet& nota, const char* coluna, const char* descricao)
{
    nota.FieldByName(QLatin1String(descricao))
        .Value(BuscaValor(QStringLiteral("NORVA_FIN.CIDADE"), QStringLiteral("descricao"), QStringLiteral("id_cidade"), QString(),
                          nota.FieldByName(QLatin1String(coluna)).Value()));
}
} // namespace

void TF_Nota_Entrada_Detalhe_Novo::btnCidadeOrigemClick(TObject*)
{
    FocaSeVisivel(DBEdit19);
    const Variant escolhida = PesquisaCidadeGlobal5();
    if (escolhida.IsNullOrEmpty()) return;
    if (!Editando()) MainTable->Edit();
    Campo("ORIGEM_FRETE").Value(escolhida);
    // The exit handler refreshes the city's name beside the new id, since the assignment alone
    // does not.
    DBEdit19Exit(DBEdit19);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit19Exit(TObject*)
{
    if (Editando()) DescreveCidade(*MainTable, "ORIGEM_FRETE", "CID_ORIG_DESC");
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit19KeyDown(TObject*, Word& Key, TShiftState) { F3(Key, btnCidadeOrigem); }

void TF_Nota_Entrada_Detalhe_Novo::btnCidadeDestinoClick(TObject*)
{
    FocaSeVisivel(DBEdit22);
    const Variant escolhida = PesquisaCidadeGlobal5();
    if (escolhida.IsNullOrEmpty()) return;
    if (!Editando()) MainTable->Edit();
    Campo("DESTINO_FRETE").Value(escolhida);
    DBEdit22Exit(DBEdit22);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit22Exit(TObject*)
{
    if (Editando()) DescreveCidade(*MainTable, "DESTINO_FRETE", "CID_DEST_DESC");
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit22KeyDown(TObject*, Word& Key, TShiftState) { F3(Key, btnCidadeDestino); }

// ---- accounting ---------------------------------------------------------------------------

namespace {
// Under the unified chart the same edit holds an accounting account instead of a commitment, so
// the messages are worded to match. The texts are plain UTF-8 literals, which the callers convert
// with fromUtf8.
const char* TextoPlano(bool unificado, const char* conta, const char* empenho) { return unificado ? conta : empenho; }
} // namespace

void TF_Nota_Entrada_Detalhe_Novo::b_empenhoClick(TObject*)
{
    FocaSeVisivel(DBEdit23);
    const bool unificado = plano_contas_unificado == 1;
    // The unified search is limited to the invoice's company by a parameter; the plain commitment
    // search receives none.
    const Variant escolhido = unificado ? AbrePesquisaGlobal(PesquisaEmpenhoContaUnificada(), 2, false,
                                                             {{QStringLiteral("codigo_empresa"), Campo("CODIGO_EMPRESA").Value()}})
                                        : AbrePesquisaGlobal(PesquisaEmpenho(), 2, false);
    if (escolhido.IsNullOrEmpty()) return;
    if (!Editando()) MainTable->Edit();
    // Both searches fill the same column: under the unified chart, too, the choice is kept in
    // CODIGO_EMPENHO.
    Campo("CODIGO_EMPENHO").Value(escolhido);
    DBEdit23Exit(DBEdit23);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit23Exit(TObject*)
{
    if (!Editando()) return;
    const bool unificado = plano_contas_unificado == 1;
    // The commitment's description.
    Campo("DESCRICAO_EMPENHO").Value(
        BuscaValor(QStringLiteral("NORVA_GER.EMPENHO"), QStringLiteral("Descricao"), QStringLiteral("Codigo_Empenho"), QString(), Campo("CODIGO_EMPENHO").Value()));
    // An empty edit has nothing to check.
    const QString texto = DBEdit23->Text().trimmed();
    // The description was written before this return on purpose of order: clearing the edit must
    // refresh it too, although there is nothing left to validate.
    if (texto.isEmpty()) return;
    // The account under the unified chart.
    if (unificado) verifica_conta_contabil(NumeroOuZero(Campo("CODIGO_EMPENHO").Value()));
    // The commitment.
    auto e = Consulta(Empenho(), {{"codigo_empenho", Variant(texto)}});
    // A code that is not found ends the checks without a refusal, unlike an unknown carrier or
    // modality.
    if (e->IsEmpty()) return;
    // It must be active.
    if (NumeroOuZero(e->FieldByName(QStringLiteral("ativo")).Value()) == 0)
        Recusa(QString::fromUtf8(TextoPlano(unificado, "Conta Contábil Desativada!!", "Empenho Desativado!!")), mtWarning, DBEdit23);
    // And a financial one.
    if (NumeroOuZero(e->FieldByName(QStringLiteral("tipo_empenho_financeiro")).Value()) == 0)
        Recusa(QString::fromUtf8(TextoPlano(unificado, "Conta Contábil não ativada para Financeiro!!", "Empenho não ativado para Financeiro!!")), mtWarning,
               DBEdit23);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit23KeyDown(TObject*, Word& Key, TShiftState) { F3(Key, b_empenho); }

void TF_Nota_Entrada_Detalhe_Novo::b_objeto_custoClick(TObject*)
{
    FocaSeVisivel(DBEdit24);
    const bool unificado = plano_contas_unificado == 1;
    // The account is checked before Q_ContaContabil is read below, because the choice of list
    // depends on that query's row.
    if (unificado) verifica_conta_contabil(NumeroOuZero(Campo("CODIGO_EMPENHO").Value()));
    // Under the unified chart an account with several linked cost objects offers only those.
    const bool daConta = unificado && Q_ContaContabil.Active() && !Q_ContaContabil.IsEmpty() &&
                         Q_ContaContabil.FieldByName(QStringLiteral("possui_objeto_custo")).AsFloat() > 1;
    // With 3 linked cost objects the search offers only those of the account. With 1 or 0, with no
    // account row, or without the unified chart, it offers the general list.
    const Variant escolhido =
        daConta ? AbrePesquisaGlobal(PesquisaObjetoCustoDaConta(), 2, false,
                                     {{QStringLiteral("codigo_conta_contabil"), Q_ContaContabil.FieldByName(QStringLiteral("codigo_conta_contabil")).Value()}})
                : AbrePesquisaGlobal(PesquisaObjetoCusto(), 2, false);
    if (escolhido.IsNullOrEmpty()) return;
    if (!Editando()) MainTable->Edit();
    Campo("CODIGO_OBJETO_CUSTO").Value(escolhido);
    DBEdit24Exit(DBEdit24);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit24Exit(TObject*)
{
    if (!Editando()) return;
    // The cost object's description.
    Campo("DESCRICAO_OBJETO_CUSTO").Value(BuscaValor(QStringLiteral("NORVA_GER.OBJETO_CUSTO"), QStringLiteral("Descricao"), QStringLiteral("Codigo_Objeto_Custo"),
                                                     QString(), Campo("CODIGO_OBJETO_CUSTO").Value()));
    // A typed one must be active.
    const QString texto = DBEdit24->Text().trimmed();
    // The description above has already been refreshed, so an emptied edit does not keep the
    // former cost object's name.
    if (texto.isEmpty()) return;
    auto o = Consulta(ObjetoCustoAtivo(), {{"codigo_objeto_custo", Variant(texto)}});
    // A cost object that does not exist and one that is inactive are refused with the same
    // message.
    if (o->IsEmpty() || NumeroOuZero(o->FieldByName(QStringLiteral("ativo")).Value()) == 0)
        Recusa(QStringLiteral("Objeto de Custo não esta Ativo!!"), mtWarning, DBEdit24);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit24KeyDown(TObject*, Word& Key, TShiftState) { F3(Key, b_objeto_custo); }

// ---- energy -------------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::ConfiguraAbaEnergia()
{
    // The tab can be configured only from an open record, because everything below reads the
    // invoice's model.
    if (!MainTable || !MainTable->Active()) return;
    const QString modelo = Campo("CODIGO_MODELO_DOCUMENTO").AsString();
    // The model is compared as text, so the leading zero of 06 matters.
    const bool energia = modelo == QLatin1String("06") || modelo == QLatin1String("28") || modelo == QLatin1String("29") || modelo == QLatin1String("66");
    // Any other model has no connection type nor voltage group: both are 0. A new invoice
    // starts with them 0; a stored invoice's empty ones already read as 0, and writing 0 over
    // them would mark an unchanged invoice as changed.
    if (!energia) {
        // A null is written as 0 only on a new invoice. A stored 3 becomes 0, while a stored null
        // or 0 is left alone and marks no change.
        if (Editando())
            for (const char* c : {"CODIGO_TIPO_LIGACAO", "CODIGO_GRUPO_TENSAO"})
                if (Campo(c).IsNull() ? Inserindo() : NumeroOuZero(Campo(c).Value()) != 0) Campo(c).AsFloat(0);
        tbsEnergia->TabVisible(false);
        return;
    }
    // The energy tab with the company's parameters.
    tbsEnergia->TabVisible(true);
    auto p = Consulta(EnergiaEmpresa(), {{"CODIGO_EMPRESA", Campo("CODIGO_EMPRESA").Value()}});
    // The tab is shown even when the invoice is only being viewed; the defaults need a record in
    // edit and a parameter row for the company.
    if (p->IsEmpty() || !Editando()) return;
    // A value already chosen stays.
    for (const char* c : {"CODIGO_TIPO_LIGACAO", "CODIGO_GRUPO_TENSAO"}) {
        // A default applies only over an empty or 0 value. With 2 as the company's default, an
        // invoice at 0 takes 2 and one at 3 keeps 3; a default of 0 or null writes nothing.
        const double padrao = NumeroOuZero(p->FieldByName(QLatin1String(c)).Value());
        if (NumeroOuZero(Campo(c).Value()) == 0 && padrao > 0) Campo(c).Value(p->FieldByName(QLatin1String(c)).Value());
    }
}
