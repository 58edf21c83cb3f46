// The transport data of the load list being assembled: plate and state, carrier, vehicle,
// driver and two deliverers. Each code has a look-up button (F3 in the field presses
// it); leaving a code fills its name and refuses an inactive entity; leaving the vehicle
// proposes its usual crew and plate. Everything goes into the header row Q_RomaneioTMP
// and reaches the database when the load list is stored.
#include "billing/faturamento/U_Faturamento.h"
#include "shipping/U_PesquisasTransporte.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_Negocio.h"

// Connects the transport fields of the load list to their look-ups and checks. Each look-up button
// puts Q_RomaneioTMP in edit state, opens a search dialog and stores the chosen code, then calls
// the same exit routine that leaving the field triggers. The exits copy names into the header row
// and the labels, and end in Abort when they refuse a code. The vehicle exit can go on to the crew
// proposal, which writes codes itself and runs the driver and deliverer exits on them.
// CriaTransporte has to run first, because it finds the controls the other methods use.
void TF_Faturamento::CriaTransporte()
{
    DBEdit1 = Find<TDBEdit>(QStringLiteral("DBEdit1"));
    cmbUF = Find<TDBLookupComboBox>(QStringLiteral("cmbUF"));
    DBEdit2 = Find<TDBEdit>(QStringLiteral("DBEdit2"));
    b_transportadora = Find<TSpeedButton>(QStringLiteral("b_transportadora"));
    DBText5 = Find<TDBText>(QStringLiteral("DBText5"));
    DBEdit7 = Find<TDBEdit>(QStringLiteral("DBEdit7"));
    b_veiculo = Find<TSpeedButton>(QStringLiteral("b_veiculo"));
    DBText4 = Find<TDBText>(QStringLiteral("DBText4"));
    DBEdit8 = Find<TDBEdit>(QStringLiteral("DBEdit8"));
    b_motorista = Find<TSpeedButton>(QStringLiteral("b_motorista"));
    DBText6 = Find<TDBText>(QStringLiteral("DBText6"));
    DBEdit9 = Find<TDBEdit>(QStringLiteral("DBEdit9"));
    b_entregador = Find<TSpeedButton>(QStringLiteral("b_entregador"));
    DBText10 = Find<TDBText>(QStringLiteral("DBText10"));
    DBE_Entregador2 = Find<TDBEdit>(QStringLiteral("DBE_Entregador2"));
    b_entregador2 = Find<TSpeedButton>(QStringLiteral("b_entregador2"));
    DBText13 = Find<TDBText>(QStringLiteral("DBText13"));

    // The key and the list column are both UF, so the state shown in the combo is exactly the text
    // stored in UF_PLACA of the header row.
    cmbUF->ListSource(&DS_UF);
    cmbUF->KeyField(QStringLiteral("UF"));
    cmbUF->ListField(QStringLiteral("UF"));
    cmbUF->DataSource(&DS_RomaneioTMP);
    cmbUF->DataField(QStringLiteral("UF_PLACA"));

    b_transportadora->OnClick = [this](TObject* s) { b_transportadoraClick(s); };
    b_veiculo->OnClick = [this](TObject* s) { b_veiculoClick(s); };
    b_motorista->OnClick = [this](TObject* s) { b_motoristaClick(s); };
    b_entregador->OnClick = [this](TObject* s) { b_entregadorClick(s); };
    b_entregador2->OnClick = [this](TObject* s) { b_entregador2Click(s); };
    DBEdit2->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEdit2KeyDown(s, k, sh); };
    DBEdit7->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEdit7KeyDown(s, k, sh); };
    DBEdit8->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEdit8KeyDown(s, k, sh); };
    DBEdit9->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEdit9KeyDown(s, k, sh); };
    DBE_Entregador2->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBE_Entregador2KeyDown(s, k, sh); };
    // These exits are also called directly, after a look-up and by the crew proposal, so a change
    // to one of them affects typed, picked and proposed codes alike.
    DBEdit2->OnExit = [this](TObject* s) { DBEdit2Exit(s); };
    DBEdit7->OnExit = [this](TObject* s) { DBEdit7Exit(s); };
    DBEdit8->OnExit = [this](TObject* s) { DBEdit8Exit(s); };
    DBEdit9->OnExit = [this](TObject* s) { DBEdit9Exit(s); };
    DBE_Entregador2->OnExit = [this](TObject* s) { DBE_Entregador2Exit(s); };
}

// The exits test this before anything else, so moving the focus through the fields of a header
// that is only being browsed looks nothing up and writes nothing.
bool TF_Faturamento::RomaneioTMPEditando() const
{
    return Q_RomaneioTMP.State() == dsEdit || Q_RomaneioTMP.State() == dsInsert;
}

// Leaves an edit or insert already in progress as it is. The look-up buttons call it before
// anything else, because the exits do nothing outside those two states.
void TF_Faturamento::EditaRomaneioTMP()
{
    if (!RomaneioTMPEditando()) Q_RomaneioTMP.Edit();
}

namespace transporte_romaneio {

// One look-up of the global dialog: the value of the result column, Null when cancelled.
Variant PesquisaGlobal(const QString& sql)
{
    // The dialog is created on first use, owned by Application and then shared by later look-ups,
    // which is why the query is closed and its SQL, result column and search mode are set on each
    // call.
    if (!F_PesquisaGlobal) F_PesquisaGlobal = new TF_PesquisaGlobal(Application);
    F_PesquisaGlobal->Query->Close();
    F_PesquisaGlobal->Query->SQL.Text(sql);
    // Counted from one: the carrier query selects the name first and the code second, so 2 returns
    // the code. SQL passed to this function must keep the code in that position.
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    return F_PesquisaGlobal->Open();
}

} // namespace transporte_romaneio

// ---------------------------------------------------------------- look-up buttons

void TF_Faturamento::PesquisaCampoRomaneio(TDBEdit* campo, const Variant& escolhido, void (TF_Faturamento::*saida)(TObject*))
{
    // A cancelled dialog gives Null; the field keeps its old code and the exit is not run.
    if (escolhido.IsNull()) return;
    // The code goes into the data field first because the exit works from it. Calling the exit
    // here gives a picked code the same name filling and inactive check as a typed one, without
    // waiting for the focus to leave.
    Q_RomaneioTMP.FieldByName(campo->DataField()).Value(escolhido);
    (this->*saida)(campo);
}

void TF_Faturamento::b_transportadoraClick(TObject*)
{
    // Edit state comes first: storing the chosen code needs it, and DBEdit2Exit would otherwise
    // return without filling the name. It stays on even if the search is then cancelled.
    EditaRomaneioTMP();
    FocaSePossivel(DBEdit2);
    // The dialog runs while the arguments are being evaluated, so PesquisaCampoRomaneio starts
    // only once the user has chosen or cancelled. The join keeps out carriers without a row in
    // v_entidade.
    PesquisaCampoRomaneio(DBEdit2, transporte_romaneio::PesquisaGlobal(QStringLiteral(
                                       "SELECT /*PRG#4407*/ t.Razao_Social \"Razão Social\", t.Sequencial_Transportadora \"Código\"\n"
                                       "  FROM NORVA_VEN.TRANSPORTADORA t, norva_ven.v_entidade e\n"
                                       " WHERE t.id_entidade = e.id_entidade and t.razao_social like :wordsearch \n"
                                       " ORDER BY t.Razao_Social")),
                          &TF_Faturamento::DBEdit2Exit);
}

void TF_Faturamento::b_veiculoClick(TObject*)
{
    EditaRomaneioTMP();
    FocaSePossivel(DBEdit7);
    // Vehicles have a search dialog of their own, which takes the SQL in Open; its result then
    // follows the same path as the other codes.
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = new TF_PesquisaGlobal5(Application);
    PesquisaCampoRomaneio(
        DBEdit7,
        F_PesquisaGlobal5->Open(SqlPesquisaVeiculosTransporte(), 2, 1, 3, pgWordSearch),
        &TF_Faturamento::DBEdit7Exit);
}

void TF_Faturamento::b_motoristaClick(TObject*)
{
    EditaRomaneioTMP();
    FocaSePossivel(DBEdit8);
    // The driver and both deliverers are searched with the same employee query; only the target
    // field and the exit differ.
    PesquisaCampoRomaneio(DBEdit8, transporte_romaneio::PesquisaGlobal(SqlPesquisaFuncionariosTransporte()), &TF_Faturamento::DBEdit8Exit);
}

void TF_Faturamento::b_entregadorClick(TObject*)
{
    EditaRomaneioTMP();
    FocaSePossivel(DBEdit9);
    PesquisaCampoRomaneio(DBEdit9, transporte_romaneio::PesquisaGlobal(SqlPesquisaFuncionariosTransporte()), &TF_Faturamento::DBEdit9Exit);
}

void TF_Faturamento::b_entregador2Click(TObject*)
{
    EditaRomaneioTMP();
    FocaSePossivel(DBE_Entregador2);
    PesquisaCampoRomaneio(DBE_Entregador2, transporte_romaneio::PesquisaGlobal(SqlPesquisaFuncionariosTransporte()),
                          &TF_Faturamento::DBE_Entregador2Exit);
}

// The key is passed on with the button of the same field, so the keyboard search runs through the
// button's click handler and needs no logic of its own.
void TF_Faturamento::DBEdit2KeyDown(TObject*, Word& Key, TShiftState)
{
    PressionaBotaoPesquisaF3(Key, b_transportadora);
}

void TF_Faturamento::DBEdit7KeyDown(TObject*, Word& Key, TShiftState)
{
    PressionaBotaoPesquisaF3(Key, b_veiculo);
}

void TF_Faturamento::DBEdit8KeyDown(TObject*, Word& Key, TShiftState)
{
    PressionaBotaoPesquisaF3(Key, b_motorista);
}

void TF_Faturamento::DBEdit9KeyDown(TObject*, Word& Key, TShiftState)
{
    PressionaBotaoPesquisaF3(Key, b_entregador);
}

void TF_Faturamento::DBE_Entregador2KeyDown(TObject*, Word& Key, TShiftState)
{
    PressionaBotaoPesquisaF3(Key, b_entregador2);
}

// ---------------------------------------------------------------- exits

void TF_Faturamento::SaidaFuncionario(TDBEdit* campo, const QString& campoNome, TDBText* texto, const QString& papel)
{
    if (!RomaneioTMPEditando()) return;
    // Read from the bound data field rather than the edit's text, so the routine works equally for
    // a code the program has just written.
    const Variant codigo = Q_RomaneioTMP.FieldByName(campo->DataField()).Value();
    const QString nome = BuscaValor(QStringLiteral("NORVA_RH.FUNCIONARIO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_FUNCIONARIO"),
                                    QString(), codigo)
                             .ToString();
    // Written even when the name is empty, so that a cleared or unknown code also removes the
    // previous employee's name from the header and the label.
    Q_RomaneioTMP.FieldByName(campoNome).AsString(nome);
    texto->Caption(nome);
    // An unknown code ends here without a message; only an employee that was found has its entity
    // checked.
    if (nome.isEmpty()) return;
    const Variant entidade = BuscaValor(QStringLiteral("NORVA_RH.FUNCIONARIO"), QStringLiteral("ID_ENTIDADE"),
                                        QStringLiteral("CODIGO_FUNCIONARIO"), QString(), codigo);
    // An employee without an entity is checked as entity 0.
    if (!EntidadeAtiva(entidade.IsNullOrEmpty() ? 0 : entidade.ToDouble())) {
        MessageDlg(QStringLiteral("Atenção! Esse %1 encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ").arg(papel), mtError, mbOK);
        // Abort raises a silent exception, so it also ends the caller. When the crew proposal runs
        // this for an inactive driver, the deliverer and the plate are not proposed.
        Abort();
    }
}

void TF_Faturamento::DBEdit8Exit(TObject*)
{
    SaidaFuncionario(DBEdit8, QStringLiteral("MOTORISTA_NOME"), DBText6, QStringLiteral("Motorista"));
}

void TF_Faturamento::DBEdit9Exit(TObject*)
{
    SaidaFuncionario(DBEdit9, QStringLiteral("ENTREGADOR_NOME"), DBText10, QStringLiteral("Entregador 1"));
}

void TF_Faturamento::DBE_Entregador2Exit(TObject*)
{
    SaidaFuncionario(DBE_Entregador2, QStringLiteral("ENTREGADOR_NOME2"), DBText13, QStringLiteral("Entregador 2"));
}

void TF_Faturamento::DBEdit2Exit(TObject*)
{
    if (!RomaneioTMPEditando()) return;
    const TField& codigo = Q_RomaneioTMP.FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"));
    // Name, ID_CTE_PEDIDO and label are cleared together, for an empty code as well as for one
    // that matches no carrier, so nothing of the previous carrier stays behind.
    const auto limpa = [this] {
        Q_RomaneioTMP.FieldByName(QStringLiteral("RAZAO_SOCIAL")).Clear();
        Q_RomaneioTMP.FieldByName(QStringLiteral("ID_CTE_PEDIDO")).Clear();
        DBText5->Caption(QString());
    };
    if (codigo.IsNull() || codigo.AsString().trimmed().isEmpty()) {
        limpa();
        return;
    }
    auto q = Consulta(QStringLiteral("select t.razao_social,\n"
                                     "t.gerar_conhecimento_transporte, t.id_entidade\n"
                                     "  from norva_ven.transportadora t\n"
                                     " where t.sequencial_transportadora = :sequencial_transportadora"),
                      {{"sequencial_transportadora", Variant(codigo.AsFloat())}});
    if (q->IsEmpty()) {
        limpa();
        return;
    }
    const QString nome = q->FieldByName(QStringLiteral("razao_social")).AsString();
    Q_RomaneioTMP.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString(nome);
    DBText5->Caption(nome);
    // The name is already in the header and on the label at this point, so the user can see which
    // carrier the message is about.
    if (!EntidadeAtiva(q->FieldByName(QStringLiteral("id_entidade")).AsFloat())) {
        MessageDlg(QStringLiteral("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "),
                   mtError, mbOK);
        Abort();
    }
}

void TF_Faturamento::DBEdit7Exit(TObject*)
{
    if (!RomaneioTMPEditando()) return;
    // Unlike the other exits, this one works from the text in the edit, which may be blank or not
    // a number; both cases are settled before any query.
    if (DBEdit7->Text().trimmed().isEmpty()) {
        Q_RomaneioTMP.FieldByName(QStringLiteral("VEICULO_DESCRICAO")).Clear();
        return;
    }
    bool numero = false;
    const double codigo = DBEdit7->Text().trimmed().toDouble(&numero);
    // For example, "12" is read as 12 and goes on, while "12A" fails the conversion and is
    // reported as a vehicle not found.
    if (!numero) {
        MessageDlg(QStringLiteral("Atenção! Veículo não localizado. Verifique!"), mtWarning, mbOK);
        Abort();
    }
    // The vehicle is queried only when the code differs from the last one handled. Leaving the
    // field again with 37 after 37 skips the query and the jump to the driver, but still reaches
    // the crew test below.
    if (codigo != vCodigoVeiculoOld) {
        vCodigoVeiculoOld = codigo;
        auto q = Consulta(QStringLiteral("SELECT /*PRG#4407*/ substr(norva_fro.descricao_equipamento(:codigo),1,30) Descricao , e.capacidade_carga, e.ativo_inativo \n"
                                         "  FROM NORVA_FRO.EQUIPAMENTO e\n"
                                         " WHERE e.codigo_equipamento = :codigo"),
                          {{"codigo", Variant(static_cast<int>(codigo))}});
        if (q->IsEmpty()) {
            MessageDlg(QStringLiteral("Atenção! Veículo não localizado. Verifique!"), mtWarning, mbOK);
            Abort();
        }
        // Only "A" passes; an empty status is refused just like an explicit inactive one.
        if (q->FieldByName(QStringLiteral("ativo_inativo")).AsString() != QLatin1String("A")) {
            MessageDlg(QStringLiteral("Atenção! Veículo encontra-se Inativo no sistema. Verifique!"), mtWarning, mbOK);
            Abort();
        }
        Q_RomaneioTMP.FieldByName(QStringLiteral("VEICULO_DESCRICAO")).AsString(q->FieldByName(QStringLiteral("Descricao")).AsString());
        // Copied as a Value so that an unknown capacity stays Null instead of turning into 0.
        Q_RomaneioTMP.FieldByName(QStringLiteral("CAPACIDADE_CARGA")).Value(q->FieldByName(QStringLiteral("capacidade_carga")).Value());
        DBText4->Caption(q->FieldByName(QStringLiteral("Descricao")).AsString());
        FocaSePossivel(DBEdit8);
    }
    // A driver or first deliverer already entered blocks the whole proposal, the plate included;
    // the second deliverer is not considered. With both empty it runs even if the vehicle has not
    // changed.
    if (DBEdit8->Text().trimmed().isEmpty() && DBEdit9->Text().trimmed().isEmpty()) PropoeTripulacaoVeiculo(codigo);
}

void TF_Faturamento::PropoeTripulacaoVeiculo(double veiculo)
{
    TQuery q(kDataBase);
    // PLACA takes the trailer's plate when there is one and the vehicle's own otherwise; the plate
    // query below follows the same rule.
    q.SQL.Text(QStringLiteral(
        "SELECT /*PRG#4407*/ NVL(pe.codigo_motorista, 0) CODIGO_MOTORISTA, m.nome MOTORISTA_NOME,\n"
        "       NVL(pe.codigo_entregador, 0) CODIGO_ENTREGADOR, en.nome ENTREGADOR_NOME,\n"
        "       NVL(e.placa_carreta, e.numero_placa) PLACA, e.uf_placa, e.CAPACIDADE_CARGA\n"
        "  FROM NORVA_VEN.PARAMETRO_EQUIPAMENTO pe\n"
        "  JOIN NORVA_RH.FUNCIONARIO m ON m.codigo_funcionario = pe.codigo_motorista\n"
        "  JOIN NORVA_RH.FUNCIONARIO en ON en.codigo_funcionario = pe.codigo_entregador\n"
        "  JOIN NORVA_FRO.EQUIPAMENTO e ON e.codigo_equipamento = pe.codigo_equipamento\n"
        " WHERE pe.codigo_equipamento = :codigo"));
    q.ParamByName(QStringLiteral("codigo")).AsFloat(veiculo);
    q.Open();
    // Driver and deliverer are both inner-joined: a vehicle whose usual crew lacks either
    // finds no row and proposes only its plate.
    const double motorista = q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("CODIGO_MOTORISTA")).AsFloat();
    const double entregador = q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("CODIGO_ENTREGADOR")).AsFloat();
    std::unique_ptr<TQuery> placa;
    // Points at whichever query supplies the plate. The second query is held at function level
    // because this pointer is still read after the branches have ended.
    TQuery* origemPlaca = &q;
    // No crew row gives 0 for both codes and leads here; the plate is then read from the vehicle
    // alone, which needs no crew parameters.
    if (motorista == 0 && entregador == 0) {
        placa = std::make_unique<TQuery>(kDataBase);
        placa->SQL.Add(QStringLiteral("SELECT /*PRG#4407*/ nvl(e.placa_carreta,e.numero_placa)  PLACA, e.uf_placa "));
        placa->SQL.Add(QStringLiteral("  FROM NORVA_FRO.EQUIPAMENTO e"));
        placa->SQL.Add(QStringLiteral(" WHERE e.codigo_equipamento = :codigo"));
        placa->ParamByName(QStringLiteral("codigo")).AsFloat(veiculo);
        placa->Open();
        origemPlaca = placa.get();
        // Codes and names are cleared together, so that no name remains beside an empty code.
        for (const char* c : {"CODIGO_MOTORISTA", "CODIGO_ENTREGADOR", "MOTORISTA_NOME", "ENTREGADOR_NOME"})
            Q_RomaneioTMP.FieldByName(QString::fromLatin1(c)).Clear();
    } else if (entregador == 0) {
        // Only the driver: read without the deliverer.
        placa = std::make_unique<TQuery>(kDataBase);
        placa->SQL.Text(QStringLiteral(
            "SELECT /*PRG#4407*/ NVL(pe.codigo_motorista, 0) CODIGO_MOTORISTA, m.nome MOTORISTA_NOME,\n"
            "       NVL(e.placa_carreta, e.numero_placa) PLACA, e.uf_placa, e.CAPACIDADE_CARGA\n"
            "  FROM NORVA_VEN.PARAMETRO_EQUIPAMENTO pe\n"
            "  JOIN NORVA_RH.FUNCIONARIO m ON m.codigo_funcionario = pe.codigo_motorista\n"
            "  JOIN NORVA_FRO.EQUIPAMENTO e ON e.codigo_equipamento = pe.codigo_equipamento\n"
            " WHERE pe.codigo_equipamento = :codigo"));
        placa->ParamByName(QStringLiteral("codigo")).AsFloat(veiculo);
        placa->Open();
        origemPlaca = placa.get();
        Q_RomaneioTMP.FieldByName(QStringLiteral("CODIGO_MOTORISTA")).Value(placa->FieldByName(QStringLiteral("CODIGO_MOTORISTA")).Value());
        DBEdit8Exit(DBEdit8);
        Q_RomaneioTMP.FieldByName(QStringLiteral("CODIGO_ENTREGADOR")).Clear();
        DBEdit9Exit(DBEdit9);
        Q_RomaneioTMP.FieldByName(QStringLiteral("ENTREGADOR_NOME")).Clear();
    } else {
        // Each code is written before its exit runs, because the exit reads it back from the
        // field. With driver 15 and deliverer 22, 15 is stored, named and checked before 22 is
        // touched. The names come from the exits, not from this query.
        Q_RomaneioTMP.FieldByName(QStringLiteral("CODIGO_MOTORISTA")).AsFloat(motorista);
        DBEdit8Exit(DBEdit8);
        Q_RomaneioTMP.FieldByName(QStringLiteral("CODIGO_ENTREGADOR")).AsFloat(entregador);
        DBEdit9Exit(DBEdit9);
    }
    // A typed plate is never replaced.
    if (TextoCampo(Q_RomaneioTMP, QStringLiteral("PLACA_VEICULO")).trimmed().isEmpty() && !origemPlaca->IsEmpty()) {
        // Plate and state are filled together from the same row, so the state belongs to the
        // plate. A plate already present keeps its own state, and a vehicle that was not found
        // changes neither.
        Q_RomaneioTMP.FieldByName(QStringLiteral("PLACA_VEICULO")).AsString(origemPlaca->FieldByName(QStringLiteral("PLACA")).AsString());
        Q_RomaneioTMP.FieldByName(QStringLiteral("UF_PLACA")).Value(origemPlaca->FieldByName(QStringLiteral("uf_placa")).Value());
    }
}
