/*
 * Builds and runs the editor window of one freight bill, working straight on the record of the
 * list form's main query. The constructor prepares the queries, binds the controls and wires the
 * events; FormShow then numbers a new bill or replays the field exits of a stored one to fill the
 * labels. After that the field exits do the work: each looks up a code and writes what it finds to
 * the record or the labels. The amounts flow from price to subtotal to totals, and the shared
 * fields Valor_Frete and InicForm carry state between these exits. The carried invoices live in
 * their own query, reopened after each change.
 */
#include "shipping/freight/U_Fretes_CTRC_Detalhe.h"
#include "shipping/freight/U_Frete_CTRC_Nota.h"
#include "shipping/freight/U_Fretes_CTRC.h"
#include "shipping/freight/U_Fretes_CTRC_Regras.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shipping/freight/U_Fretes_CTRC_Colunas.h"

TFormSlot<TF_Fretes_CTRC_Detalhe> F_Fretes_CTRC_Detalhe;

namespace {
// The included text has to be string literals, since it is the initial value of this constant; the
// constructor hands it to the form builder.
const char* const kDescricaoFretesCTRCDetalhe =
#include "shipping/freight/U_Fretes_CTRC_Detalhe.dfm.inc"
    ;



// The newer look-up dialog with the statement's own parameters bound.
Variant Pesquisa(const QString& sql, int resultado, std::initializer_list<std::pair<const char*, Variant>> valores = {})
{
    // The dialog is created at the first look-up and kept, so later look-ups reuse the same
    // instance.
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = new TF_PesquisaGlobal2(Application);
    // The values are bound before Open, which receives the statement whose parameters they fill.
    for (const auto& [nome, valor] : valores) F_PesquisaGlobal2->Vincula(QString::fromUtf8(nome), valor);
    // resultado is the position, from 1, of the statement's column whose value comes back: the
    // property look-up passes 4 because its code is the fourth column.
    return F_PesquisaGlobal2->Open(sql, resultado, 2, 1, pgWordSearch);
}

// One list feeds the column names, the insert values and the update's assignments. It is split at
// single blanks, so each piece of the literal but the last must end in one blank; without it
// DATA_EMISSAO and CHAVE_ACESSO_NFE would fuse into one name.
const char* const kCarregaCarriedColumns =
    "ID_FRETE_CTRC_NOTA ID_FRETE_CTRC NOTA_FISCAL_PROPRIA MODELO_NF SEQUENCIAL_NOTA_SAIDA SERIE NUMERO_DOCUMENTO DATA_EMISSAO "
    "CHAVE_ACESSO_NFE BASE_CALCULO_ICMS VALOR_ICMS BASE_CALCULO_ICMS_ST VALOR_ICMS_ST VALOR_PRODUTOS VALOR_TOTAL_NF "
    "CODIGO_NATUREZA_OPERACAO";

// The look-ups of the editor's code fields.
const char* const kPesquisaEntidade = "SELECT DISTINCT e.Id_Entidade Entidade, e.nome \"Razão Social\", e.fantasia \"Fantasia\", e.cpf_cnpj \"CPF / CNPJ\"\n"
                                       "  FROM NORVA_VEN.ENTIDADE e, NORVA_VEN.RELACIONAMENTO_ENTIDADE r\n"
                                       " WHERE r.id_entidade = e.id_entidade\n"
                                       "   AND r.id_tipo_entidade IN (SELECT i.id_tipo_entidade FROM NORVA_VEN.ITEM_SETUP_ENTIDADE i, NORVA_VEN.SETUP_ENTIDADE s\n"
                                       "                               WHERE i.id_setup_entidade = s.id_setup_entidade AND s.username = :usuario)\n"
                                       " ORDER BY e.nome";
// NVL keeps the natures whose status is null. A plain comparison with 'I' would be unknown for
// them and would drop them from the list.
const char* const kPesquisaNatureza = "SELECT Id_Natureza_Carga \"Código\", Descricao \"Descrição\" FROM NORVA_PEC.NATUREZA_CARGA\n"
                                                  " WHERE NVL(Situacao, 'A') <> 'I' ORDER BY 1";
// The type numbers 1, 2 and 3 decoded here are the same codes that rg_TipoPreco stores, because
// PrecoFreteExit copies the price's TIPO_FRETE into TIPO_PRECO.
const char* const kPesquisaPreco = "SELECT ID_PRECO_FRETE \"Código\", COMPLEMENTO_CIDADE \"Descrição\",\n"
                                                  "       DECODE(TIPO_FRETE,1,'CARNE',2,'FARINHA',3,'SEBO') \"Tipo Frete\"\n"
                                                  "  FROM NORVA_PEC.PRECO_FRETE WHERE CODIGO_EMPRESA = :codigo_empresa\n"
                                                  " ORDER BY COMPLEMENTO_CIDADE, TIPO_FRETE";
// The left joins keep a property that has no postcode, or a postcode without a city; such a
// property still shows, with an empty city and state.
const char* const kPesquisaPropriedade =
    "SELECT pr.descricao \"Propriedade\", cd.descricao \"Cidade\", cd.uf \"UF\", pr.id_propriedade_rural \"Código\"\n"
    "  FROM NORVA_PEC.PROPRIEDADE_RURAL pr\n"
    "  JOIN NORVA_VEN.ENTIDADE e ON e.id_entidade = pr.id_entidade\n"
    "  LEFT JOIN NORVA_FIN.CEP cp ON cp.cep = pr.cep\n"
    "  LEFT JOIN NORVA_FIN.CIDADE cd ON cd.codigo_cidade = cp.codigo_cidade\n"
    " WHERE pr.id_entidade = :id_entidade\n"
    " ORDER BY 1, 2";
const char* const kPesquisaViagem =
    "SELECT v.id_viagem_transportadora \"Código\", v.codigo_empresa \"Empresa\", v.data_viagem \"Data\",\n"
    "       v.placa_veiculo \"Placa\", v.codigo_motorista \"Motorista\"\n"
    "  FROM NORVA_VEN.VIAGEM_TRANSPORTADORA v";
const char* const kPesquisaCidade = "SELECT id_cidade \"Código\", descricao \"Cidade\", uf \"UF\" FROM NORVA_FIN.CIDADE ORDER BY 2";
const char* const kPesquisaMotorista = "SELECT codigo_funcionario \"Código\", nome \"Motorista\" FROM NORVA_RH.FUNCIONARIO ORDER BY 2";
// The code is the second column here, so the table in LigaPesquisas asks for result 2; moving the
// columns means changing that number too.
const char* const kPesquisaVeiculo =
    "SELECT DISTINCT substr(norva_fro.descricao_equipamento(codigo_equipamento),1,30) \"Descrição\", codigo_equipamento \"Código\",\n"
    "       numero_placa \"Placa\" FROM NORVA_FRO.EQUIPAMENTO ORDER BY 2";
// Restricted to operation 'S', with the name first and the code second, hence result 2 in the
// table of look-ups.
const char* const kPesquisaCFOP =
    "SELECT NOME \"Nome\", CODIGO_NATUREZA_OPERACAO \"Código\" FROM NORVA_MAT.NATUREZA_OPERACAO WHERE OPERACAO = 'S' ORDER BY 1";
const char* const kPesquisaSituacao =
    "SELECT descricao \"Descrição\", codigo_situacao_tributaria \"Código\" FROM NORVA_FIS.SITUACAO_TRIBUTARIA ORDER BY 1";
} // namespace

using FreteCTRCColunas::MontaConsulta;

// The order matters here: queries and data sources first, then the controls, then the handlers
// that use both. The list form is kept by reference and must outlive this window, since nearly
// every method reads or writes its main query.
TF_Fretes_CTRC_Detalhe::TF_Fretes_CTRC_Detalhe(TF_Fretes_CTRC* fretes) : TF_DetailGrid2(fretes), fretes_(*fretes)
{
    Name(QStringLiteral("F_Fretes_CTRC_Detalhe"));
    // The decoded descriptions and the joined access key are for display. They are absent from the
    // carried column list, so they are never sent back. The left join keeps the rows that have no
    // matching NOTA_FISCAL record.
    MontaConsulta(Q_FreteCTRCNota, "Q_FreteCTRCNota",
          {"SELECT T.*, DECODE(T.NOTA_FISCAL_PROPRIA, 1, 'PRÓPRIA',0 ,'TERCEIROS') NF_PROPRIA_DESCRICAO,",
           "       DECODE(T.MODELO_NF, '55', 'NFe', 'NF Modelo 1A') MODELO_DESCRICAO, NF.CHAVE_ACESSO",
           "  FROM NORVA_PEC.FRETE_CTRC_NOTA T",
           "  LEFT JOIN NORVA_NFE.NOTA_FISCAL NF ON NF.SEQUENCIAL_NOTA = T.SEQUENCIAL_NOTA_SAIDA",
           " WHERE T.ID_FRETE_CTRC = :ID_FRETE_CTRC"});
    {
        const QStringList c = QString::fromUtf8(kCarregaCarriedColumns).split(QLatin1Char(' '));
        QStringList valores, sets;
        // Each column gives a parameter for the insert and an assignment for the update: SERIE
        // becomes :SERIE and SERIE = :SERIE. The key is left out of the assignments, since the
        // update uses it to find the row.
        for (const QString& x : c) {
            valores << QLatin1Char(':') + x;
            if (x != QLatin1String("ID_FRETE_CTRC_NOTA")) sets << x + QStringLiteral(" = :") + x;
        }
        Upd_FreteCTRCNota.Name(QStringLiteral("Upd_FreteCTRCNota"));
        Upd_FreteCTRCNota.InsertSQL.Text(QStringLiteral("INSERT INTO NORVA_PEC.FRETE_CTRC_NOTA (") + c.join(QStringLiteral(", ")) +
                                         QStringLiteral(")\nVALUES (") + valores.join(QStringLiteral(", ")) + QLatin1Char(')'));
        // The row is found by the OLD_ value of the key, the one it had when it was read, and not
        // by the current value of the field.
        Upd_FreteCTRCNota.ModifySQL.Text(QStringLiteral("UPDATE NORVA_PEC.FRETE_CTRC_NOTA SET ") + sets.join(QStringLiteral(", ")) +
                                         QStringLiteral("\nWHERE ID_FRETE_CTRC_NOTA = :OLD_ID_FRETE_CTRC_NOTA"));
        Upd_FreteCTRCNota.DeleteSQL.Text(QStringLiteral("DELETE FROM NORVA_PEC.FRETE_CTRC_NOTA WHERE ID_FRETE_CTRC_NOTA = :OLD_ID_FRETE_CTRC_NOTA"));
        // The query is a join, so its edits are held in the cache and reach the table through the
        // three statements above once they are applied.
        Q_FreteCTRCNota.CachedUpdates(true);
        Q_FreteCTRCNota.UpdateObject(&Upd_FreteCTRCNota);
    }
    // The number: the highest of the bills counted plus one, or the CT-e numbering of the
    // database when the company sends CT-e in production.
    MontaConsulta(Q_NumeroCTRC, "Q_NumeroCTRC",
          {"SELECT NUMERO_CTRC FROM (",
           "  SELECT NVL(MAX(FC.NUMERO_CTRC), 0) + 1 NUMERO_CTRC FROM NORVA_PEC.FRETE_CTRC FC",
           "   WHERE (NVL(:CONTROLA_CTRC_EMPRESA, 0) = 1 AND FC.CODIGO_EMPRESA = :CODIGO_EMPRESA)",
           "      OR (NVL(:CONTROLA_CTRC_EMPRESA, 0) = 0 AND FC.CODIGO_EMPRESA IN",
           "          (SELECT P.CODIGO_EMPRESA FROM NORVA_VEN.PARAMETROS P WHERE NVL(P.CONTROLA_CTRC_EMPRESA, 0) = 0))) NUMERO",
           " WHERE :IDENTIFICACAO_AMBIENTE_CTE = 2",
           "UNION ALL",
           "SELECT NORVA_MAT.GERAR_NUMERO_CTE(:CODIGO_EMPRESA) NUMERO_CTRC FROM DUAL",
           " WHERE :UTILIZA_CTE = 1 AND :IDENTIFICACAO_AMBIENTE_CTE = 1"});
    // The inner join gives no row when the company has no freight category set; SerieFrete relies
    // on that to fall back to its default series.
    MontaConsulta(Q_CategoriaFrete, "Q_CategoriaFrete",
          {"SELECT C.serie SERIE, C.registro_70 REGISTRO_70 FROM NORVA_VEN.PARAMETROS P",
           "  JOIN NORVA_VEN.CATEGORIA_PEDIDO C ON C.SEQUENCIAL_CATEGORIA_PEDIDO = P.CATEGORIA_FRETE_SAIDA",
           " WHERE P.CODIGO_EMPRESA = :codigo_empresa"});
    // The price must match both code and company. A code that belongs to another company gives no
    // row, and PrecoFreteExit refuses it as invalid. A null toll is read as 0.
    MontaConsulta(Q_PrecoFrete, "Q_PrecoFrete",
          {"SELECT PF.VALOR_FRETE, NVL(PF.VALOR_PEDAGIO,0) VALOR_PEDAGIO, PF.COMPLEMENTO_CIDADE, PF.TIPO_FRETE",
           "  FROM NORVA_PEC.PRECO_FRETE PF",
           " WHERE PF.ID_PRECO_FRETE = :id_preco_frete AND PF.CODIGO_EMPRESA = :codigo_empresa"});
    // One query serves sender, recipient and consignee. Street and number are joined into one
    // address text; with a null number the street is left with a trailing blank.
    MontaConsulta(Q_Entidade, "Q_Entidade",
          {"SELECT E.NOME, E.ENDERECO || ' ' || E.NUMERO ENDERECO, E.CIDADE, E.UF, E.CPF_CNPJ, E.INSCRICAO_ESTADUAL, E.TIPO_ENTIDADE",
           "  FROM NORVA_VEN.ENTIDADE E WHERE E.ID_ENTIDADE = :id_entidade"});
    // The direction counts: origin and destination are matched separately, so SP to MG and MG to
    // SP are two different rows. A state that is missing from ESTADO gives no row.
    MontaConsulta(Q_NaturezaOperacaoFrete, "Q_NaturezaOperacaoFrete",
          {"SELECT N.CODIGO_NATUREZA_OPERACAO FROM NORVA_VEN.NATUREZA_OPERACAO_FRETE N, NORVA_MAT.ESTADO EO, NORVA_MAT.ESTADO ED",
           " WHERE EO.UF = :uf_origem AND ED.UF = :uf_destino",
           "   AND N.UF_ORIGEM = EO.UF AND N.UF_DESTINO = ED.UF"});
    // A null reduction type is read as 0, which SituacaoTributariaExit treats as no reduction.
    MontaConsulta(Q_SituacaoTributaria, "Q_SituacaoTributaria",
          {"SELECT NVL(codigo_tipo_reducao, 0) CODIGO_TIPO_REDUCAO FROM NORVA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :codigo"});
    MontaConsulta(Q_NaturezaOperacao, "Q_NaturezaOperacao",
          {"SELECT CODIGO_NATUREZA_OPERACAO FROM NORVA_MAT.NATUREZA_OPERACAO WHERE CODIGO_NATUREZA_OPERACAO = :codigo AND OPERACAO = 'S'"});
    // A row comes back only when the trip, the driver and the plate all agree.
    MontaConsulta(Q_Viagem, "Q_Viagem",
          {"SELECT ID_VIAGEM_TRANSPORTADORA FROM NORVA_VEN.VIAGEM_TRANSPORTADORA",
           " WHERE ID_VIAGEM_TRANSPORTADORA = :viagem AND CODIGO_MOTORISTA = :motorista AND placa_veiculo = :placa"});
    // The left join keeps a vehicle that has no brand. The description and the brand are cut to 30
    // and 15 characters.
    MontaConsulta(Q_Equipamento, "Q_Equipamento",
          {"SELECT EQ.RNTRC, substr(norva_fro.descricao_equipamento(EQ.CODIGO_EQUIPAMENTO),1,30) descricao_veiculo,",
           "       SUBSTR(MA.DESCRICAO,1,15) MARCA, EQ.NUMERO_PLACA, EQ.UF_PLACA, EQ.PLACA_CARRETA",
           "  FROM NORVA_FRO.EQUIPAMENTO EQ LEFT JOIN NORVA_FRO.MARCA MA ON MA.CODIGO_MARCA = EQ.CODIGO_MARCA",
           " WHERE EQ.CODIGO_EQUIPAMENTO = :codigo"});
    // The list has at most two distinct rows, in alphabetical order. An invoice with both kinds
    // gives CONGELADO first and then RESFRIADO, and b_ConservacaoClick reads the first.
    MontaConsulta(Q_Conservacao, "Q_Conservacao",
          {"SELECT DISTINCT TRIM(TC.DESCRICAO) DESCRICAO FROM NORVA_MAT.NOTA_SAIDA NS",
           "  JOIN NORVA_VEN.ITEM_SAIDA_PRODUTO I ON I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA",
           "  JOIN NORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO",
           "  JOIN NORVA_VEN.TIPO_CONSERVACAO TC ON TC.ID_TIPO_CONSERVACAO = P.ID_TIPO_CONSERVACAO",
           " WHERE NS.NOTA_SAIDA = :nota_saida AND TRIM(TC.DESCRICAO) IN ('RESFRIADO', 'CONGELADO')",
           " ORDER BY 1"});
    // This source points at the list form's own query, so the editor changes the very record the
    // list stands on and keeps no second copy. Both sources are made and named before the form
    // description is read.
    DS_Fretes = NovaFonteNomeada(this, QStringLiteral("DS_Fretes"), &fretes_.Q_Fretes);
    DS_FreteCTRCNota = NovaFonteNomeada(this, QStringLiteral("DS_FreteCTRCNota"), &Q_FreteCTRCNota);
    TFormBuilder b(*this, QString::fromUtf8(kDescricaoFretesCTRCDetalhe), QStringLiteral("shipping/freight/U_Fretes_CTRC_Detalhe.dfm"));
    b.BIND_MEMBER(PageControl1).BIND_MEMBER(TabSheet1)
        .BIND_MEMBER(TabSheet2).BIND_MEMBER(TabSheet3)
        .BIND_MEMBER(ed_Numero).BIND_MEMBER(ed_Serie)
        .BIND_MEMBER(ed_Emissao).BIND_MEMBER(ed_Retorno)
        .BIND_MEMBER(ed_Remetente).BIND_MEMBER(b_Remetente)
        .BIND_MEMBER(l_Remetente).BIND_MEMBER(l_UFRemetente)
        .BIND_MEMBER(l_EnderecoRemetente).BIND_MEMBER(l_CidadeRemetente)
        .BIND_MEMBER(l_CPFCNPJRemetente).BIND_MEMBER(l_InscricaoRemetente)
        .BIND_MEMBER(l_CPFCNPJDestinatario)
        .BIND_MEMBER(l_InscricaoDestinatario)
        .BIND_MEMBER(b_Viagem)
        .BIND_MEMBER(cb_RuralRemetente).BIND_MEMBER(ed_PropriedadeRemetente)
        .BIND_MEMBER(ed_Destinatario).BIND_MEMBER(b_Destinatario)
        .BIND_MEMBER(l_Destinatario)
        .BIND_MEMBER(cb_RuralDestinatario).BIND_MEMBER(ed_PropriedadeDestinatario)
        .BIND_MEMBER(ed_EnderecoDestinatario).BIND_MEMBER(ed_CidadeDestinatario)
        .BIND_MEMBER(ed_UFDestinatario)
        .BIND_MEMBER(ed_Veiculo).BIND_MEMBER(l_Veiculo)
        .BIND_MEMBER(ed_Marca).BIND_MEMBER(ed_Placa).BIND_MEMBER(ed_UFPlaca)
        .BIND_MEMBER(ed_PlacaCarreta).BIND_MEMBER(ed_CidadePlaca)
        .BIND_MEMBER(l_CidadePlaca)
        .BIND_MEMBER(ed_Transportadora).BIND_MEMBER(ed_Motorista)
        .BIND_MEMBER(ed_Viagem).BIND_MEMBER(ed_SituacaoTributaria)
        .BIND_MEMBER(ed_AliquotaReducao).BIND_MEMBER(ed_CFOP)
        .BIND_MEMBER(rg_QuemPaga).BIND_MEMBER(rg_TipoPreco)
        .BIND_MEMBER(ed_PrecoFrete).BIND_MEMBER(b_PrecoFrete)
        .BIND_MEMBER(l_PrecoFrete).BIND_MEMBER(l_ValorTonelada)
        .BIND_MEMBER(ed_PesoFrete).BIND_MEMBER(ed_ValorFrete)
        .BIND_MEMBER(ed_SecCat).BIND_MEMBER(ed_Despesas)
        .BIND_MEMBER(ed_Pedagio).BIND_MEMBER(ed_Outros)
        .BIND_MEMBER(ed_BaseCalculo).BIND_MEMBER(ed_Aliquota)
        .BIND_MEMBER(ed_ValorIcms).BIND_MEMBER(ed_Total)
        .BIND_MEMBER(ed_Consignatario)
        .BIND_MEMBER(ed_CidadeColeta).BIND_MEMBER(l_CidadeColeta)
        .BIND_MEMBER(ed_CidadeEntrega).BIND_MEMBER(l_CidadeEntrega)
        .BIND_MEMBER(m_Observacao).BIND_MEMBER(b_Conservacao)
        .BIND_MEMBER(gb_Carga).BIND_MEMBER(ed_NaturezaCarga)
        .BIND_MEMBER(b_NaturezaCarga).BIND_MEMBER(l_NaturezaCarga)
        .BIND_MEMBER(ed_TotalFatura).BIND_MEMBER(ed_PesoFatura)
        .BIND_MEMBER(DBGrid_Notas).BIND_MEMBER(b_IncluiNota)
        .BIND_MEMBER(b_AlteraNota).BIND_MEMBER(b_ExcluiNota);
    // The stored codes of the choices.
    TDBRadioGroup* rg_Responsavel = nullptr;
    // These groups stay local because no method uses them after their stored codes are set below.
    TDBRadioGroup* rg_Unidade = nullptr;
    TDBRadioGroup* rg_TipoServico = nullptr;
    b.BIND_MEMBER(rg_Responsavel).BIND_MEMBER(rg_Unidade)
        .BIND_MEMBER(rg_TipoServico);
    // The codes go by button position and are what the column stores, so they need not be
    // consecutive: the third button of rg_QuemPaga stores 3, not 2. Changing the order of the
    // buttons means changing the order here.
    const std::pair<TDBRadioGroup*, QStringList> valores[] = {
        {rg_QuemPaga, {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("3")}},
        {rg_TipoPreco, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}},
        {rg_Responsavel, QStringList{"0", "1", "2", "3", "4", "5"}},
        {rg_Unidade, QStringList{"0", "1", "2", "3", "4"}},
        {rg_TipoServico, QStringList{"0", "1"}}};
    for (const auto& [grupo, codigos] : valores) {
        // The list is emptied first so that codes already present cannot push these out of step
        // with the buttons.
        grupo->Values().Clear();
        for (const QString& c : codigos) grupo->Values().Add(c);
    }
    // The boxes store 1 and 0, which is what FormShow and ReexecutaSaidas compare with when they
    // decide whether a rural property is in use.
    for (TDBCheckBox* c : {cb_RuralRemetente, cb_RuralDestinatario}) {
        c->ValueChecked = QStringLiteral("1");
        c->ValueUnchecked = QStringLiteral("0");
    }
    FirstTabField = ed_Numero;
    // The invoice editor is created once and reused by the three note buttons; the destructor
    // deletes it.
    Nota = new TF_Frete_CTRC_Nota(this);
    // Lets the form see each key before the focused control does, which FormKeyDown needs to catch
    // F8 from any field.
    KeyPreview(true);
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    ed_Remetente->OnExit = [this](TObject*) { RemetenteExit(); };
    ed_Destinatario->OnExit = [this](TObject*) { DestinatarioExit(); };
    ed_Consignatario->OnExit = [this](TObject*) { ConsignatarioExit(); };
    b_Viagem->OnClick = [this](TObject*) {
        const Variant v = Pesquisa(QString::fromUtf8(kPesquisaViagem), 1);
        // Nothing is written when the look-up was left without a choice or the bill is not being
        // edited.
        if (v.IsNullOrEmpty() || !EmEdicao(&fretes_.Q_Fretes)) return;
        ed_Viagem->Field()->Value(v);
    };
    cb_RuralRemetente->OnClick = [this](TObject*) { RuralClick(true); };
    cb_RuralDestinatario->OnClick = [this](TObject*) { RuralClick(false); };
    ed_PropriedadeRemetente->OnExit = [this](TObject*) { PropriedadeExit(true); };
    ed_PropriedadeDestinatario->OnExit = [this](TObject*) { PropriedadeExit(false); };
    ed_Transportadora->OnExit = [this](TObject*) { TransportadoraExit(); };
    ed_Motorista->OnExit = [this](TObject*) { MotoristaExit(); };
    ed_NaturezaCarga->OnExit = [this](TObject*) { NaturezaCargaExit(); };
    ed_PrecoFrete->OnEnter = [this](TObject*) { PrecoFreteEnter(); };
    ed_PrecoFrete->OnExit = [this](TObject*) { PrecoFreteExit(); };
    ed_ValorFrete->OnEnter = [this](TObject*) { ValorFreteEnter(); };
    // Each of these amounts is part of the sum, so leaving any of them brings base and total up to
    // date.
    for (TDBEdit* e : {ed_ValorFrete, ed_SecCat, ed_Despesas, ed_Pedagio, ed_Outros}) e->OnExit = [this](TObject*) { CalculaTotais(); };
    // Entering the base or the total recalculates as well. This is how a tax amount just written
    // by AliquotaExit, which does not call CalculaTotais itself, reaches the total.
    for (TDBEdit* e : {ed_BaseCalculo, ed_Total}) e->OnEnter = [this](TObject*) { CalculaTotais(); };
    ed_Aliquota->OnExit = [this](TObject*) { AliquotaExit(); };
    ed_SituacaoTributaria->OnExit = [this](TObject*) { SituacaoTributariaExit(); };
    ed_Veiculo->OnExit = [this](TObject*) { VeiculoExit(); };
    ed_UFPlaca->OnExit = [this](TObject*) { UFPlacaExit(); };
    // The three city fields share one handler, each passing its own label.
    ed_CidadePlaca->OnExit = [this](TObject*) { CidadeExit(ed_CidadePlaca, l_CidadePlaca); };
    ed_CidadeColeta->OnExit = [this](TObject*) { CidadeExit(ed_CidadeColeta, l_CidadeColeta); };
    ed_CidadeEntrega->OnExit = [this](TObject*) { CidadeExit(ed_CidadeEntrega, l_CidadeEntrega); };
    ed_Emissao->OnExit = [this](TObject*) { DataEmissaoExit(); };
    b_Conservacao->OnClick = [this](TObject*) { b_ConservacaoClick(); };
    b_IncluiNota->OnClick = [this](TObject*) { b_IncluiNotaClick(); };
    b_AlteraNota->OnClick = [this](TObject*) { b_AlteraNotaClick(); };
    b_ExcluiNota->OnClick = [this](TObject*) { b_ExcluiNotaClick(); };
    // The value is set by code, so the field's exit is called by hand; without it the labels and
    // the copied address would still show the previous party.
    auto pesquisaEntidade = [this](TDBEdit* campo) {
        campo->SetFocus();
        const Variant v = FreteCTRCColunas::PesquisaEntidadeFrete();
        if (v.IsNullOrEmpty()) return;
        campo->Field()->Value(v);
        campo->DoExit();
    };
    // The capture is by copy because the lambda above is local to the constructor; a reference to
    // it would dangle by the time the button is clicked.
    b_Remetente->OnClick = [=](TObject*) { pesquisaEntidade(ed_Remetente); };
    b_Destinatario->OnClick = [=](TObject*) { pesquisaEntidade(ed_Destinatario); };
    b_NaturezaCarga->OnClick = [this](TObject*) {
        const Variant v = FreteCTRCColunas::PesquisaNaturezaCarga();
        if (v.IsNullOrEmpty()) return;
        ed_NaturezaCarga->Field()->Value(v);
        // Runs the same checks as leaving the field, including the derivation of the CFOP when the
        // nature differs from the one at opening.
        NaturezaCargaExit();
    };
    b_PrecoFrete->OnClick = [this](TObject*) {
        const Variant v = FreteCTRCColunas::PesquisaPrecoFrete(fretes_.EmpresaEscolhida());
        if (v.IsNullOrEmpty()) return;
        // The old code has to be remembered before the new one is written. With 7 in the bill and
        // 9 chosen, the exit compares 9 with 7 and takes the toll of the new price; in the other
        // order it would compare 9 with 9.
        PrecoFreteEnter();
        ed_PrecoFrete->Field()->Value(v);
        PrecoFreteExit();
    };
    // Has to follow the binding of the controls, since it hangs handlers on them. DoCreate comes
    // last, when controls and handlers are in place.
    LigaPesquisas();
    DoCreate();
}

Variant FreteCTRCColunas::PesquisaEntidadeFrete()
{
    // The list is limited to the entity types set up for the current user. An entity related
    // through several of those types shows once, thanks to the DISTINCT.
    return Pesquisa(QString::fromUtf8(kPesquisaEntidade), 1, {{"usuario", Variant(UsuarioAtual())}});
}

Variant FreteCTRCColunas::PesquisaNaturezaCarga() { return Pesquisa(QString::fromUtf8(kPesquisaNatureza), 1); }

Variant FreteCTRCColunas::PesquisaPrecoFrete(double empresa)
{
    // The company comes from the caller, so that the prices offered are those PrecoFreteExit will
    // accept for the same company.
    return Pesquisa(QString::fromUtf8(kPesquisaPreco), 1, {{"codigo_empresa", Variant(empresa)}});
}

void TF_Fretes_CTRC_Detalhe::LigaPesquisas()
{
    // F3 in a code field opens its look-up; the value chosen goes to the field and the
    // field's exit runs (the CFOP and the plate state only take the value).
    struct Pesquisavel {
        TDBEdit* campo;
        // When a button is given, F3 just clicks it and the members below are not used, so key and
        // click run the same code.
        TSpeedButton* botao;
        const char* sql;
        // The column of the statement that holds the code, counted from 1.
        int resultado;
        // Whether the field's exit runs after a value is taken, to refresh what depends on it.
        bool saida;
    };
    const Pesquisavel pesquisas[] = {
        {ed_CidadePlaca, nullptr, kPesquisaCidade, 1, true},
        {ed_CidadeColeta, nullptr, kPesquisaCidade, 1, true},
        {ed_CidadeEntrega, nullptr, kPesquisaCidade, 1, true},
        {ed_Motorista, nullptr, kPesquisaMotorista, 1, true},
        {ed_Veiculo, nullptr, kPesquisaVeiculo, 2, true},
        {ed_CFOP, nullptr, kPesquisaCFOP, 2, false},
        {ed_SituacaoTributaria, nullptr, kPesquisaSituacao, 2, true},
        {ed_PrecoFrete, b_PrecoFrete, nullptr, 0, false},
        {ed_NaturezaCarga, b_NaturezaCarga, nullptr, 0, false},
        {ed_Remetente, b_Remetente, nullptr, 0, false},
        {ed_Destinatario, b_Destinatario, nullptr, 0, false},
    };
    // The consignee takes the entity look-up; the carrier and the plate state the older
    // word-search dialog.
    ed_Consignatario->OnKeyDown = [this](TObject*, Word& k, TShiftState) {
        if (k != VK_F3) return;
        // Zeroing the key marks it as handled, so that F3 gets no further processing.
        k = 0;
        ed_Consignatario->SetFocus();
        const Variant v = FreteCTRCColunas::PesquisaEntidadeFrete();
        // The test comes after the dialog, so a bill that is only being viewed can still be
        // searched from but is not written to.
        if (v.IsNullOrEmpty() || !EmEdicao(&fretes_.Q_Fretes)) return;
        ed_Consignatario->Field()->Value(v);
        ed_Consignatario->DoExit();
    };
    // Field and side are captured by copy, since the loop variables are gone when the key is
    // pressed.
    for (const bool remetente : {true, false}) {
        TDBEdit* campo = remetente ? ed_PropriedadeRemetente : ed_PropriedadeDestinatario;
        campo->OnKeyDown = [this, campo, remetente](TObject*, Word& k, TShiftState) {
            if (k != VK_F3) return;
            k = 0;
            // The party is read at the moment of the key press, so the list shows the properties
            // of whoever is on the bill now. The code is the statement's fourth column.
            const Variant v = Pesquisa(QString::fromUtf8(kPesquisaPropriedade), 4,
                                       {{"id_entidade", Variant(Campo(remetente ? "ID_ENTIDADE_REMETENTE" : "ID_ENTIDADE_DESTINATARIO"))}});
            if (v.IsNullOrEmpty() || !EmEdicao(&fretes_.Q_Fretes)) return;
            campo->Field()->Value(v);
            campo->DoExit();
        };
    }
    // Wires the older dialog, whose statements carry a :wordsearch parameter. The text is copied
    // into the handler because it has to outlive this method.
    const auto pesquisaPalavra = [this](TDBEdit* campo, const QString& sql, int resultado, bool saida) {
        campo->OnKeyDown = [this, campo, sql, resultado, saida](TObject*, Word& k, TShiftState) {
            if (k != VK_F3) return;
            k = 0;
            if (!F_PesquisaGlobal) F_PesquisaGlobal = new TF_PesquisaGlobal(Application);
            // The dialog is one shared instance, so statement, result column and search mode are
            // set again at every opening; the query is closed before its text is replaced.
            F_PesquisaGlobal->Query->Close();
            F_PesquisaGlobal->Query->SQL.Text(sql);
            F_PesquisaGlobal->ResultField = resultado;
            F_PesquisaGlobal->WordSearch = true;
            const Variant v = F_PesquisaGlobal->Open();
            if (v.IsNullOrEmpty() || !EmEdicao(&fretes_.Q_Fretes)) return;
            campo->Field()->Value(v);
            if (saida) campo->DoExit();
        };
    };
    pesquisaPalavra(ed_Transportadora,
                    QStringLiteral("SELECT Razao_Social \"Razão Social\", Sequencial_Transportadora \"Código\" FROM NORVA_VEN.Transportadora\n"
                                   " WHERE razao_social like :wordsearch "),
                    2, true);
    // The abbreviation is the first column, so the result is 1, while the carrier above takes its
    // code from column 2.
    pesquisaPalavra(ed_UFPlaca, QStringLiteral("SELECT UF \"UF\", NOME \"Estado\" FROM NORVA_MAT.ESTADO\n WHERE nome like :wordsearch "), 1, false);
    for (const Pesquisavel& p : pesquisas) {
        // The entry is captured by copy because the table is local to this method.
        p.campo->OnKeyDown = [this, p](TObject*, Word& k, TShiftState) {
            if (k != VK_F3) return;
            k = 0;
            if (p.botao) {
                p.botao->Click();
                return;
            }
            const Variant v = Pesquisa(QString::fromUtf8(p.sql), p.resultado);
            // The tax situation's exit runs whether or not a value was chosen.
            if (!v.IsNullOrEmpty() && EmEdicao(&fretes_.Q_Fretes)) p.campo->Field()->Value(v);
            // Running the exit even without a choice keeps the reduction rate field enabled or
            // disabled according to the code the bill still holds.
            if (p.saida && (!v.IsNullOrEmpty() || p.campo == ed_SituacaoTributaria)) p.campo->DoExit();
        };
    }
}

TF_Fretes_CTRC_Detalhe::~TF_Fretes_CTRC_Detalhe()
{
    // Called here, in the body, while the members of this class still exist. The invoice editor is
    // deleted next for the same reason: it works on this form's invoice query, which goes away
    // after the body ends.
    BeforeDestruction();
    delete Nota;
}

// Reads a column of the current bill as a number. The callers take 0 as no code given.
double TF_Fretes_CTRC_Detalhe::Campo(const char* nome) const { return NumeroCampo(fretes_.Q_Fretes, QString::fromUtf8(nome)); }
QString TF_Fretes_CTRC_Detalhe::TextoDe(const char* nome) const { return TextoCampo(fretes_.Q_Fretes, QString::fromUtf8(nome)); }
// True only while the main query is inserting; a stored bill opened for change is not new. Several
// exits use this to decide whether to copy an address.
bool TF_Fretes_CTRC_Detalhe::Novo() const { return fretes_.Q_Fretes.State() == dsInsert; }

// Does not return: Abort raises, so no statement after a call to this method runs. Callers must
// put the record and the flags in order before they call it.
void TF_Fretes_CTRC_Detalhe::Recusa(const QString& mensagem, TWinControl* campo, int tipo)
{
    // The field's page comes to the front so that the field can take the focus; a window
    // still opening has nothing to focus yet. A negative kind refuses without a message.
    for (TTabSheet* p : {TabSheet1, TabSheet2, TabSheet3})
        if (campo && p->ContainsControl(campo)) PageControl1->ActivePage(p);
    // The leading :: selects the shared function instead of this method of the same name.
    if (tipo >= 0) ::Recusa(mensagem, static_cast<TMsgDlgType>(tipo), campo);
    FreteCTRCColunas::FocaSePuder(campo);
    Abort();
}

// ---------------------------------------------------------------- opening

void TF_Fretes_CTRC_Detalhe::FormShow(TObject* Sender)
{
    TF_DetailGrid2::FormShow(Sender);
    AbreNotas();
    // Marks the opening. While it is set, PrecoFreteExit leaves the bill's stored toll alone, and
    // the first run of that exit clears it.
    InicForm = true;
    // Must be taken before the exits are replayed. With old and new equal, NaturezaCargaExit fills
    // its label without replacing the CFOP stored on the bill.
    v_old_natureza_carga = Campo("ID_NATUREZA_CARGA");
    v_new_natureza_carga = v_old_natureza_carga;
    PageControl1->ActivePage(TabSheet1);
    if (Novo()) {
        // The key is given at opening rather than on saving, so it is already there when carried
        // invoices have to refer to the bill.
        fretes_.Q_Fretes.FieldValues(QStringLiteral("ID_FRETE_CTRC"), Variant(ProximoSequencial(QStringLiteral("NORVA_PEC.SQ_FRETE_CTRC"))));
        NumeraFrete();
        fretes_.Q_Fretes.FieldValues(QStringLiteral("SERIE"), Variant(SerieFrete()));
        fretes_.Q_Fretes.FieldValues(QStringLiteral("DATA_EMISSAO"), Variant(Date()));
        // The mask takes three letters, a digit, a letter or digit, and two digits, so both ABC
        // 1234 and ABC 1D23 fit.
        fretes_.Q_Fretes.FieldByName(QStringLiteral("PLACA")).EditMask(QStringLiteral("lll 9a99"));
        fretes_.Q_Fretes.FieldValues(QStringLiteral("QUEMPAGA"), Variant(0));
        // The new bill starts on the first payer choice, code 0, and on price type 3, which the
        // price look-up shows as SEBO.
        fretes_.Q_Fretes.FieldValues(QStringLiteral("TIPO_PRECO"), Variant(3));
    } else {
        // The labels beside the codes are not part of the record, so a stored bill gets them by
        // running the exits again.
        ReexecutaSaidas();
    }
    // Sets the starting state; from here on RuralClick keeps each property field in step with its
    // box.
    ed_PropriedadeRemetente->Visible(Campo("PROPRIEDADE_RURAL_REMETENTE") == 1);
    ed_PropriedadeDestinatario->Visible(Campo("PROPRIEDADE_RURAL_DESTINATARIO") == 1);
    // The vehicle's exit is not among those replayed, because it would rewrite the plate data
    // stored on the bill and move the focus. The fields are therefore set here from the presence
    // of a vehicle code alone.
    HabilitaVeiculoManual(fretes_.Q_Fretes.FieldByName(QStringLiteral("CODIGO_VEICULO")).IsNull());
    AplicaTrava();
}

void TF_Fretes_CTRC_Detalhe::NumeraFrete()
{
    const int utiliza = fretes_.ParametroEmpresa("UTILIZA_CTE");
    const int ambiente = fretes_.ParametroEmpresa("IDENTIFICACAO_AMBIENTE_CTE");
    // With CONTROLA_CTRC_EMPRESA at 1 the count covers this company's bills only; at 0 it covers
    // the bills of all companies that do not number on their own. If the highest number counted is
    // 120, the new bill gets 121.
    ReabreConsulta(Q_NumeroCTRC, {{"CODIGO_EMPRESA", Variant(fretes_.EmpresaEscolhida())},
                          {"CONTROLA_CTRC_EMPRESA", Variant(static_cast<double>(fretes_.ParametroEmpresa("CONTROLA_CTRC_EMPRESA")))},
                          {"UTILIZA_CTE", Variant(static_cast<double>(utiliza))},
                          {"IDENTIFICACAO_AMBIENTE_CTE", Variant(static_cast<double>(ambiente))}});
    const double numero = NumeroCampo(Q_NumeroCTRC, QStringLiteral("NUMERO_CTRC"));
    // An empty result or a number of 0 gives the bill number 1.
    fretes_.Q_Fretes.FieldValues(QStringLiteral("NUMERO_CTRC"), Variant(!Q_NumeroCTRC.IsEmpty() && numero != 0 ? numero : 1.0));
}

QString TF_Fretes_CTRC_Detalhe::SerieFrete()
{
    // The same two parameters choose the database numbering in Q_NumeroCTRC, so number and series
    // come from the same scheme.
    if (fretes_.ParametroEmpresa("UTILIZA_CTE") == 1 && fretes_.ParametroEmpresa("IDENTIFICACAO_AMBIENTE_CTE") == 1)
        return TextoCampo(fretes_.Q_Parametros, QStringLiteral("SERIE_CTE"));
    ReabreConsulta(Q_CategoriaFrete, {{"codigo_empresa", Variant(fretes_.EmpresaEscolhida())}});
    // The category's series is used when the company has one; without a category row the series is
    // U.
    return Q_CategoriaFrete.IsEmpty() ? QStringLiteral("U") : TextoCampo(Q_CategoriaFrete, QStringLiteral("SERIE"));
}

void TF_Fretes_CTRC_Detalhe::ReexecutaSaidas()
{
    // The order counts. The parties come first because PropriedadeExit, at the end, replaces the
    // sender labels with those of the rural property, and the entity's exit would otherwise
    // overwrite them.
    if (Campo("ID_ENTIDADE_REMETENTE") != 0) RemetenteExit();
    if (Campo("ID_ENTIDADE_DESTINATARIO") != 0) DestinatarioExit();
    // The test for 0 is needed: without a nature this exit refuses and aborts, which would stop
    // the opening of the bill.
    if (Campo("ID_NATUREZA_CARGA") != 0) NaturezaCargaExit();
    if (Campo("ID_CIDADE_PLACA") != 0) CidadeExit(ed_CidadePlaca, l_CidadePlaca);
    if (Campo("ID_PRECO_FRETE") != 0) {
        // Entering first makes the remembered price equal to the current one, so the exit sees no
        // change of price.
        PrecoFreteEnter();
        PrecoFreteExit();
    }
    if (Campo("ID_CIDADE_COLETA") != 0) CidadeExit(ed_CidadeColeta, l_CidadeColeta);
    if (Campo("ID_CIDADE_ENTREGA") != 0) CidadeExit(ed_CidadeEntrega, l_CidadeEntrega);
    if (Campo("PROPRIEDADE_RURAL_REMETENTE") == 1 && Campo("ID_PROPRIEDADE_REMETENTE") != 0) PropriedadeExit(true);
    if (Campo("PROPRIEDADE_RURAL_DESTINATARIO") == 1 && Campo("ID_PROPRIEDADE_DESTINATARIO") != 0) PropriedadeExit(false);
}

void TF_Fretes_CTRC_Detalhe::AplicaTrava()
{
    // A bill with LIBERADO at 1 is shown but locked; any other value leaves it open.
    const bool livre = Campo("LIBERADO") != 1;
    // Disabling a container blocks the controls inside it. The list type is spelled out because
    // the pointers are of different classes. TabSheet3 is not in the list, so its buttons are
    // switched one by one below.
    for (TWinControl* c : std::initializer_list<TWinControl*>{TabSheet1, TabSheet2, gb_Carga}) c->Enabled(livre);
    for (TSpeedButton* b : {b_IncluiNota, b_AlteraNota, b_ExcluiNota}) b->Enabled(livre);
}

// ---------------------------------------------------------------- parties

void TF_Fretes_CTRC_Detalhe::LeEntidade(double id)
{
    // The three parties share this query, so a caller must read what it needs before another party
    // is looked up.
    ReabreConsulta(Q_Entidade, {{"id_entidade", Variant(id)}});
}

// Fills labels only; nothing of the sender's data is written to the bill here.
void TF_Fretes_CTRC_Detalhe::RemetenteExit()
{
    LeEntidade(Campo("ID_ENTIDADE_REMETENTE"));
    l_Remetente->Caption(TextoCampo(Q_Entidade, QStringLiteral("NOME")));
    // More than a display: DerivaCFOP reads the origin state from this label.
    l_UFRemetente->Caption(TextoCampo(Q_Entidade, QStringLiteral("UF")));
    l_EnderecoRemetente->Caption(TextoCampo(Q_Entidade, QStringLiteral("ENDERECO")));
    l_CidadeRemetente->Caption(TextoCampo(Q_Entidade, QStringLiteral("CIDADE")));
    l_CPFCNPJRemetente->Caption(TextoCampo(Q_Entidade, QStringLiteral("CPF_CNPJ")));
    l_InscricaoRemetente->Caption(TextoCampo(Q_Entidade, QStringLiteral("INSCRICAO_ESTADUAL")));
}

void TF_Fretes_CTRC_Detalhe::DestinatarioExit()
{
    TQuery& f = fretes_.Q_Fretes;
    LeEntidade(Campo("ID_ENTIDADE_DESTINATARIO"));
    l_Destinatario->Caption(TextoCampo(Q_Entidade, QStringLiteral("NOME")));
    l_CPFCNPJDestinatario->Caption(TextoCampo(Q_Entidade, QStringLiteral("CPF_CNPJ")));
    l_InscricaoDestinatario->Caption(TextoCampo(Q_Entidade, QStringLiteral("INSCRICAO_ESTADUAL")));
    // Compares with the value the field had when the record was read, so it tells whether this
    // edit put another recipient on the bill.
    const bool mudou = f.FieldByName(QStringLiteral("ID_ENTIDADE_DESTINATARIO")).OldValue() != f.FieldValues(QStringLiteral("ID_ENTIDADE_DESTINATARIO"));
    // The address is copied for a new bill or another recipient. When a stored bill is reopened
    // with the same recipient, the address typed for it stays.
    if ((Novo() || mudou) && !Q_Entidade.IsEmpty() && EmEdicao(&f)) {
        f.FieldValues(QStringLiteral("ENDERECO_DESTINATARIO"), Q_Entidade.FieldValues(QStringLiteral("ENDERECO")));
        f.FieldValues(QStringLiteral("CIDADE_DESTINATARIO"), Q_Entidade.FieldValues(QStringLiteral("CIDADE")));
        f.FieldValues(QStringLiteral("UF_DESTINATARIO"), Q_Entidade.FieldValues(QStringLiteral("UF")));
    }
    // Only an entity of type E lets the address be typed on the bill; for any other type the three
    // fields are read-only.
    const bool editavel = TextoCampo(Q_Entidade, QStringLiteral("TIPO_ENTIDADE")) == QLatin1String("E");
    for (TDBEdit* e : {ed_EnderecoDestinatario, ed_CidadeDestinatario, ed_UFDestinatario}) e->ReadOnly(!editavel);
}

void TF_Fretes_CTRC_Detalhe::ConsignatarioExit()
{
    TQuery& f = fretes_.Q_Fretes;
    // The test stands before the look-up because this exit has no labels to fill; everything it
    // does is write to the record.
    if (!EmEdicao(&f)) return;
    LeEntidade(Campo("ID_ENTIDADE_CONSIGNATARIO"));
    // The consignee's name and documents always follow the entity; its address only on a
    // new bill or another consignee, so an address typed for this bill stays.
    f.FieldValues(QStringLiteral("NOME_CONSIGNATARIO"), Q_Entidade.FieldValues(QStringLiteral("NOME")));
    f.FieldValues(QStringLiteral("CPF_CNPJ_CONSIGNATARIO"), Q_Entidade.FieldValues(QStringLiteral("CPF_CNPJ")));
    f.FieldValues(QStringLiteral("RG_INSC_CONSIGNATARIO"), Q_Entidade.FieldValues(QStringLiteral("INSCRICAO_ESTADUAL")));
    const bool mudou = f.FieldByName(QStringLiteral("ID_ENTIDADE_CONSIGNATARIO")).OldValue() != f.FieldValues(QStringLiteral("ID_ENTIDADE_CONSIGNATARIO"));
    if ((Novo() || mudou) && !Q_Entidade.IsEmpty()) {
        f.FieldValues(QStringLiteral("ENDERECO_CONSIGNATARIO"), Q_Entidade.FieldValues(QStringLiteral("ENDERECO")));
        f.FieldValues(QStringLiteral("CIDADE_CONSIGNATARIO"), Q_Entidade.FieldValues(QStringLiteral("CIDADE")));
        f.FieldValues(QStringLiteral("UF_CONSIGNATARIO"), Q_Entidade.FieldValues(QStringLiteral("UF")));
    }
}

void TF_Fretes_CTRC_Detalhe::RuralClick(bool remetente)
{
    TDBCheckBox* caixa = remetente ? cb_RuralRemetente : cb_RuralDestinatario;
    TDBEdit* campo = remetente ? ed_PropriedadeRemetente : ed_PropriedadeDestinatario;
    campo->Visible(caixa->Checked());
    TQuery& f = fretes_.Q_Fretes;
    // Unticking the box also clears the property code; otherwise the hidden field would leave a
    // property on a bill that is no longer marked rural.
    if (!caixa->Checked() && EmEdicao(&f))
        f.FieldValues(remetente ? QStringLiteral("ID_PROPRIEDADE_REMETENTE") : QStringLiteral("ID_PROPRIEDADE_DESTINATARIO"), Variant(Null));
}

void TF_Fretes_CTRC_Detalhe::PropriedadeExit(bool remetente)
{
    TQuery& f = fretes_.Q_Fretes;
    const char* coluna = remetente ? "ID_PROPRIEDADE_REMETENTE" : "ID_PROPRIEDADE_DESTINATARIO";
    TQuery& p = fretes_.Q_PropriedadeRural;
    // The query belongs to the list form and serves both sides, so its values are read straight
    // away.
    ReabreConsulta(p, {{"Propriedade", Variant(Campo(coluna))}});
    // A code that finds nothing leaves the labels and the address as the entity's exit set them.
    if (p.IsEmpty()) return;
    const auto valor = [&p](const char* c) { return TextoCampo(p, QString::fromUtf8(c)); };
    // The sender's side ends in labels, so no edit state is needed. The new origin state in
    // l_UFRemetente is then what DerivaCFOP sees.
    if (remetente) {
        l_Remetente->Caption(valor("Propriedade"));
        l_EnderecoRemetente->Caption(valor("Endereco"));
        l_CidadeRemetente->Caption(valor("Cidade"));
        l_UFRemetente->Caption(valor("UF"));
        l_CPFCNPJRemetente->Caption(valor("CPF"));
        l_InscricaoRemetente->Caption(valor("Inscricao"));
        return;
    }
    // The same rule as for the recipient entity: the address on the bill is replaced for a new
    // bill or another property, and kept otherwise.
    const bool mudou = f.FieldByName(QString::fromUtf8(coluna)).OldValue() != f.FieldValues(QString::fromUtf8(coluna));
    if ((Novo() || mudou) && EmEdicao(&f)) {
        f.FieldValues(QStringLiteral("ENDERECO_DESTINATARIO"), Variant(valor("Propriedade")));
        f.FieldValues(QStringLiteral("CIDADE_DESTINATARIO"), Variant(valor("Cidade")));
        f.FieldValues(QStringLiteral("UF_DESTINATARIO"), Variant(valor("UF")));
    }
    l_CPFCNPJDestinatario->Caption(valor("CPF"));
    l_InscricaoDestinatario->Caption(valor("Inscricao"));
}

void TF_Fretes_CTRC_Detalhe::TransportadoraExit()
{
    TQuery& f = fretes_.Q_Fretes;
    if (!EmEdicao(&f)) return;
    // The bill holds its own copy of the carrier's name beside the code, refreshed each time the
    // field is left.
    f.FieldValues(QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA"),
                  BuscaValor(QStringLiteral("NORVA_VEN.TRANSPORTADORA"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("SEQUENCIAL_TRANSPORTADORA"),
                             QString(), Variant(Campo("TRANSPORTADORA"))));
}

void TF_Fretes_CTRC_Detalhe::MotoristaExit()
{
    TQuery& f = fretes_.Q_Fretes;
    if (!EmEdicao(&f)) return;
    // As with the carrier, the driver's name is copied to the bill next to the code.
    f.FieldValues(QStringLiteral("NOME_MOTORISTA"), BuscaValor(QStringLiteral("NORVA_RH.FUNCIONARIO"), QStringLiteral("NOME"),
                                                               QStringLiteral("CODIGO_FUNCIONARIO"), QString(), Variant(Campo("CODIGO_MOTORISTA"))));
}

// ---------------------------------------------------------------- tax data

void TF_Fretes_CTRC_Detalhe::NaturezaCargaExit()
{
    // Taken before the check, so the comparison at the end uses the nature now on the bill. An
    // empty nature is refused, and the refusal leaves the method at that point.
    v_new_natureza_carga = Campo("ID_NATUREZA_CARGA");
    if (fretes_.Q_Fretes.FieldByName(QStringLiteral("ID_NATUREZA_CARGA")).IsNull())
        Recusa(QStringLiteral("A Natureza da Carga é de preenchimento Obrigatório!"), ed_NaturezaCarga, mtInformation);
    l_NaturezaCarga->Caption(BuscaValor(QStringLiteral("NORVA_PEC.NATUREZA_CARGA"), QStringLiteral("DESCRICAO"), QStringLiteral("ID_NATUREZA_CARGA"),
                                        QString(), Variant(v_new_natureza_carga))
                                 .ToString());
    // Derives the CFOP when the nature differs from the one the bill had at opening. Just passing
    // through the field keeps a CFOP that was typed by hand.
    if (v_new_natureza_carga != v_old_natureza_carga) DerivaCFOP();
}

void TF_Fretes_CTRC_Detalhe::DerivaCFOP()
{
    // The origin comes from the label, so it follows the rural property when one is used, while
    // the destination comes from the bill, where it may have been typed. A lone dash counts as
    // missing on both sides.
    const QString origem = l_UFRemetente->Caption().trimmed();
    const QString destino = TextoDe("UF_DESTINATARIO").trimmed();
    if (origem.isEmpty() || origem == QLatin1String("-")) {
        ShowMessage(QStringLiteral("U.F. do Remetente inexistente ou não Informado!"));
        Abort();
    }
    if (destino.isEmpty() || destino == QLatin1String("-")) {
        ShowMessage(QStringLiteral("U.F. do Destinatário inexistente ou não Informado!"));
        Abort();
    }
    const TField& quem = fretes_.Q_Fretes.FieldByName(QStringLiteral("QUEMPAGA"));
    // Accepts 0 to 3; a null or any other value stops the derivation. Each of the three checks
    // ends in Abort, so the CFOP is left untouched when one fails.
    if (quem.IsNull() || quem.AsInteger() < 0 || quem.AsInteger() > 3) {
        ShowMessage(QStringLiteral("Tipo de Frete(Pago/A Pagar) não Informado!"));
        Abort();
    }
    ReabreConsulta(Q_NaturezaOperacaoFrete, {{"uf_origem", Variant(origem)}, {"uf_destino", Variant(destino)}});
    // A pair of states without a rule keeps whatever CFOP the bill already has.
    if (!Q_NaturezaOperacaoFrete.IsEmpty())
        fretes_.Q_Fretes.FieldValues(QStringLiteral("CODIGO_NATUREZA_OPERACAO"),
                                      Q_NaturezaOperacaoFrete.FieldValues(QStringLiteral("CODIGO_NATUREZA_OPERACAO")));
}

void TF_Fretes_CTRC_Detalhe::SituacaoTributariaExit()
{
    ReabreConsulta(Q_SituacaoTributaria, {{"codigo", fretes_.Q_Fretes.FieldValues(QStringLiteral("SITUACAO_TRIBUTACAO_ICMS"))}});
    // Any reduction type other than 0 opens the reduction rate field; with 0 it is greyed out, but
    // a value already in it is not erased.
    const bool reducao = NumeroCampo(Q_SituacaoTributaria, QStringLiteral("CODIGO_TIPO_REDUCAO")) != 0;
    ed_AliquotaReducao->Enabled(reducao);
    ed_AliquotaReducao->Color(reducao ? clWindow : clInactiveBorder);
}

// ---------------------------------------------------------------- freight

void TF_Fretes_CTRC_Detalhe::PrecoFreteEnter() { v_old_id_preco_frete = Campo("ID_PRECO_FRETE"); }

void TF_Fretes_CTRC_Detalhe::PrecoFreteExit()
{
    TQuery& f = fretes_.Q_Fretes;
    const double preco = Campo("ID_PRECO_FRETE");
    if (preco != 0) {
        ReabreConsulta(Q_PrecoFrete, {{"id_preco_frete", Variant(preco)}, {"codigo_empresa", Variant(fretes_.EmpresaEscolhida())}});
        if (Q_PrecoFrete.IsEmpty()) {
            // The invalid code is cleared before the refusal, since Recusa does not return.
            if (EmEdicao(&f)) f.FieldByName(QStringLiteral("ID_PRECO_FRETE")).Clear();
            // Reset here as well because the refusal skips the last line of the method.
            InicForm = false;
            Recusa(QStringLiteral("Código preço frete inválido"), ed_PrecoFrete, mtError);
        }
        // Kept in the member because ValorFreteEnter uses it later, each time the freight value
        // field is entered.
        Valor_Frete = NumeroCampo(Q_PrecoFrete, QStringLiteral("VALOR_FRETE"));
        l_PrecoFrete->Caption(TextoCampo(Q_PrecoFrete, QStringLiteral("COMPLEMENTO_CIDADE")));
        if (EmEdicao(&f)) {
            f.FieldValues(QStringLiteral("TIPO_PRECO"), Q_PrecoFrete.FieldValues(QStringLiteral("TIPO_FRETE")));
            // The price's toll replaces the one on the bill only when the code really changed and
            // the window is past its opening, so a toll adjusted by hand survives passing through
            // the field.
            if (!InicForm && preco != v_old_id_preco_frete)
                f.FieldValues(QStringLiteral("VALOR_PEDAGIO"), Q_PrecoFrete.FieldValues(QStringLiteral("VALOR_PEDAGIO")));
        }
        l_ValorTonelada->Caption(FormatFloat(QStringLiteral("###,##0.00"), Valor_Frete));
        // The subtotal has to be written first, because CalculaTotais reads it back from the
        // record.
        ValorFreteEnter();
        CalculaTotais();
    } else {
        // Without a price code only the rate is reset; this method leaves the amounts already on
        // the bill as they are.
        Valor_Frete = 0;
    }
    InicForm = false;
}

void TF_Fretes_CTRC_Detalhe::ValorFreteEnter()
{
    TQuery& f = fretes_.Q_Fretes;
    // An empty result means there is nothing to put on the bill, and the subtotal stays as it was.
    const std::optional<double> v = FreteCTRC::ValorFrete(Campo("PESO_FRETE"), Valor_Frete);
    if (v && EmEdicao(&f)) f.FieldValues(QStringLiteral("VALOR_SUBTOTAL"), Variant(*v));
}

void TF_Fretes_CTRC_Detalhe::CalculaTotais()
{
    TQuery& f = fretes_.Q_Fretes;
    // The results are written to the record, so nothing is worked out unless the bill is being
    // edited.
    if (!EmEdicao(&f)) return;
    FreteCTRC::Valores v;
    v.Subtotal = Campo("VALOR_SUBTOTAL");
    v.SecCat = Campo("VALOR_SEC_CAT");
    v.Despesas = Campo("VALOR_DESPESAS");
    v.Pedagio = Campo("VALOR_PEDAGIO");
    v.Outros = Campo("VALOR_OUTROS");
    v.Icms = Campo("VALOR_ICMS");
    // The parts are read from the record, not from the edit controls, so a value must have reached
    // its field before this runs. The company's setting ICMS_PAGO_TOMADOR goes into the rule along
    // with the amounts.
    const FreteCTRC::Totais t = FreteCTRC::TotaisDoFrete(v, fretes_.ParametroEmpresa("ICMS_PAGO_TOMADOR"));
    f.FieldValues(QStringLiteral("BASE_CALCULO"), Variant(t.BaseCalculo));
    f.FieldValues(QStringLiteral("VALOR_TOTAL"), Variant(t.Total));
}

void TF_Fretes_CTRC_Detalhe::AliquotaExit()
{
    TQuery& f = fretes_.Q_Fretes;
    // Uses the base as it stands on the record. Entering the base field or leaving one of the
    // amounts refreshes it beforehand.
    const std::optional<double> icms = FreteCTRC::IcmsDoFrete(Campo("BASE_CALCULO"), Campo("ALIQUOTA"));
    if (icms && EmEdicao(&f)) f.FieldValues(QStringLiteral("VALOR_ICMS"), Variant(*icms));
}

// ---------------------------------------------------------------- places and vehicle

void TF_Fretes_CTRC_Detalhe::CidadeExit(TDBEdit* campo, TLabel* descricao)
{
    const TField* f = campo->Field();
    if (!f || f->IsNull()) return;
    // Both columns come in one look-up, and the pointer frees the result. The label reads like
    // Santos - SP, and a null result empties it.
    const std::unique_ptr<TParams> cidade = BuscaValorChaveDupla(QStringLiteral("NORVA_FIN.CIDADE"), QStringLiteral("DESCRICAO, UF"),
                                                                 QStringLiteral("ID_CIDADE"), QString(), f->Value());
    descricao->Caption(cidade ? cidade->ParamByName(QStringLiteral("DESCRICAO")).AsString() + QStringLiteral(" - ") +
                                    cidade->ParamByName(QStringLiteral("UF")).AsString()
                              : QString());
}

void TF_Fretes_CTRC_Detalhe::VeiculoExit()
{
    TQuery& f = fretes_.Q_Fretes;
    if (f.FieldByName(QStringLiteral("CODIGO_VEICULO")).IsNull()) {
        // Without a vehicle code the brand and the plates may be typed by hand.
        HabilitaVeiculoManual(true);
        return;
    }
    ReabreConsulta(Q_Equipamento, {{"codigo", f.FieldValues(QStringLiteral("CODIGO_VEICULO"))}});
    // The description doubles as the test for existence: when it is empty the code is taken as
    // unknown, the focus goes back to the code and the manual fields open.
    if (TextoCampo(Q_Equipamento, QStringLiteral("DESCRICAO_VEICULO")).isEmpty()) {
        MessageDlg(QStringLiteral("O veículo informado não existe cadastrado no módulo patrimonial!"), mtError, mbOK, 0);
        ed_Veiculo->SetFocus();
        HabilitaVeiculoManual(true);
        return;
    }
    l_Veiculo->Caption(TextoCampo(Q_Equipamento, QStringLiteral("DESCRICAO_VEICULO")));
    // The focus jumps over the brand and plate fields, which are filled below. It also leaves them
    // before they are disabled at the end.
    if (ed_CidadePlaca->CanFocus()) ed_CidadePlaca->SetFocus();
    if (EmEdicao(&f)) {
        f.FieldValues(QStringLiteral("MARCA_VEICULO"), Q_Equipamento.FieldValues(QStringLiteral("MARCA")));
        f.FieldValues(QStringLiteral("PLACA"), Q_Equipamento.FieldValues(QStringLiteral("NUMERO_PLACA")));
        f.FieldValues(QStringLiteral("UF_PLACA_V"), Q_Equipamento.FieldValues(QStringLiteral("UF_PLACA")));
        f.FieldValues(QStringLiteral("PLACA_CARRETA"), Q_Equipamento.FieldValues(QStringLiteral("PLACA_CARRETA")));
    }
    HabilitaVeiculoManual(false);
}

void TF_Fretes_CTRC_Detalhe::UFPlacaExit()
{
    const QString uf = TextoDe("UF_PLACA_V").trimmed();
    // The state is optional; only one that was typed has to exist in the table of states.
    if (uf.isEmpty()) return;
    if (BuscaValor(QStringLiteral("NORVA_MAT.ESTADO"), QStringLiteral("NOME"), QStringLiteral("UF"), QString(), Variant(uf)).IsNullOrEmpty())
        Recusa(QStringLiteral("Unidade de Federação não localizada! Verifique se foi informada corretamente."), ed_UFPlaca, mtInformation);
}

void TF_Fretes_CTRC_Detalhe::HabilitaVeiculoManual(bool sim)
{
    for (TDBEdit* e : {ed_Marca, ed_Placa, ed_UFPlaca, ed_PlacaCarreta}) {
        e->Enabled(sim);
        e->Color(sim ? clWindow : clInactiveBorder);
    }
    // The city is opened here but never closed again: the vehicle's record supplies no city of the
    // plate, so it is typed even for a registered vehicle.
    if (sim) {
        ed_CidadePlaca->Enabled(true);
        ed_CidadePlaca->Color(clWindow);
    }
}

void TF_Fretes_CTRC_Detalhe::DataEmissaoExit()
{
    TQuery& f = fretes_.Q_Fretes;
    // The return date follows the issue date only while it is empty; a date already given is not
    // overwritten.
    if (EmEdicao(&f) && f.FieldByName(QStringLiteral("DATA_RETORNO")).IsNull())
        f.FieldValues(QStringLiteral("DATA_RETORNO"), f.FieldValues(QStringLiteral("DATA_EMISSAO")));
}

// ---------------------------------------------------------------- observation

void TF_Fretes_CTRC_Detalhe::FormKeyDown(TObject*, Word& Key, TShiftState)
{
    // F8 works from any field, F3 only inside the observation. For other controls F3 passes
    // through with its key intact, so that their own look-ups receive it.
    if (Key == VK_F8 || (Key == VK_F3 && ActiveControl() == m_Observacao)) {
        InsereObservacaoPadrao();
        Key = 0;
    }
}

void TF_Fretes_CTRC_Detalhe::InsereObservacaoPadrao()
{
    // The room is checked before anything is added, so the standard text goes in whole or not at
    // all.
    if (!FreteCTRC::CabeObservacaoPadrao(m_Observacao->Text())) {
        ShowMessage(QStringLiteral("Não há espaço suficiente para colar a Observação padrão!!!"));
        return;
    }
    m_Observacao->Lines().Add(TextoCampo(fretes_.Q_Parametros, QStringLiteral("OBSERVACAO_CTRC")));
}

void TF_Fretes_CTRC_Detalhe::b_ConservacaoClick()
{
    ReabreConsulta(Q_Conservacao, {{"nota_saida", fretes_.Q_Fretes.FieldValues(QStringLiteral("NOTA_SAIDA_TRANSPORTADA"))}});
    // Adds one line at the end of the observation, made from the own-invoice mark and the first
    // conservation kind found.
    m_Observacao->Lines().Add(FreteCTRC::LinhaConservacao(static_cast<int>(Campo("NOTA_PROPRIA")),
                                                          TextoCampo(Q_Conservacao, QStringLiteral("DESCRICAO"))));
}

// ---------------------------------------------------------------- carried invoices

void TF_Fretes_CTRC_Detalhe::AbreNotas()
{
    // Reads the invoices of the current bill again by its key, so the grid shows what is stored
    // after each change.
    ReabreConsulta(Q_FreteCTRCNota, {{"ID_FRETE_CTRC", Variant(Campo("ID_FRETE_CTRC"))}});
}

void TF_Fretes_CTRC_Detalhe::b_IncluiNotaClick()
{
    // A bill being edited is saved first and then put back into edit, so that the new invoice row
    // belongs to a bill already stored.
    if (EmEdicao(&fretes_.Q_Fretes)) {
        Grava();
        Altera();
    }
    Nota->NovoRegistro(Q_FreteCTRCNota);
    AbreNotas();
}

void TF_Fretes_CTRC_Detalhe::b_AlteraNotaClick()
{
    Nota->AlteraRegistro(Q_FreteCTRCNota);
    AbreNotas();
}

void TF_Fretes_CTRC_Detalhe::b_ExcluiNotaClick()
{
    Nota->ExcluiRegistro(Q_FreteCTRCNota);
    AbreNotas();
}

// Gives the texts of the look-ups held as constants above. The two word-search statements written
// inside LigaPesquisas are not among them.
QStringList TF_Fretes_CTRC_Detalhe::SqlPesquisas()
{
    QStringList l;
    for (const char* sql : {kPesquisaEntidade, kPesquisaNatureza, kPesquisaPreco, kPesquisaCidade, kPesquisaPropriedade, kPesquisaViagem, kPesquisaMotorista, kPesquisaVeiculo, kPesquisaCFOP,
                            kPesquisaSituacao})
        l << QString::fromUtf8(sql);
    return l;
}
