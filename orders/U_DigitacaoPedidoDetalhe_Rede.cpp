// The order detail's store-network distribution: the check box that switches it on, the
// rows prepared for every item and the stores copied to them, the grid's store columns, the
// saving of a row and the store selection.
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "orders/U_DigitacaoPedidoDetalhe_p.h"
#include "orders/U_DigitacaoPedido_p.h"
#include "platform/db/Database.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/StdCtrls.h"
#include "orders/U_DigitacaoPedidoDetalhesRedeLojas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "platform/core/ExceptionText.h"
#include <tuple>

std::function<void(TF_DigitacaoPedidoDetalhe&)> TF_DigitacaoPedidoDetalhe::MostraLojasRede =
    [](TF_DigitacaoPedidoDetalhe& detalhe) { TF_DigitacaoPedidoDetalhesRedeLojas(detalhe).ShowModal(); };

namespace {

// Every item of the order without a distribution row gets one.
const char* const kNovasLinhasDistribuicaoRede = R"SQL(insert into NORVA_VEN.PEDIDO_DISTRIBUICAO_REDE /*PRG# 0263*/ (ID_PEDIDO_DISTRIBUICAO_REDE, SEQUENCIAL_ITEM_PEDIDO)
select NORVA_VEN.SQ_PEDIDO_DISTRIBUICAO_REDE.NEXTVAL, I.SEQUENCIAL_ITEM_PEDIDO
  from NORVA_VEN.ITEM_PEDIDO I
 where I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   and not exists (select 1 from NORVA_VEN.PEDIDO_DISTRIBUICAO_REDE D where D.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO))SQL";

// Per store column, the first store some row of the order holds, with the column's number.
QString TextoLocalizaColunaRede()
{
    QStringList partes;
    for (int n = 1; n <= 50; ++n)
        partes << QStringLiteral("select MIN(D.CODIGO_CLIENTE_%1) CODIGO_CLIENTE, %1 COLUNA\n"
                                 "  from NORVA_VEN.PEDIDO_DISTRIBUICAO_REDE D, NORVA_VEN.ITEM_PEDIDO I\n"
                                 " where I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO and D.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO\n"
                                 "having MIN(D.CODIGO_CLIENTE_%1) is not null")
                      .arg(n);
    return QStringLiteral("select /*PRG# 0263*/ CODIGO_CLIENTE, COLUNA from (\n") + partes.join(QStringLiteral("\nunion all\n")) +
           QStringLiteral("\n) X order by COLUNA");
}

// The store of column n on every row of the order.
QString TextoColunaLojaRede(int coluna)
{
    return QStringLiteral("update NORVA_VEN.PEDIDO_DISTRIBUICAO_REDE /*PRG# 0263*/ set CODIGO_CLIENTE_%1 = :CODIGO_CLIENTE\n"
                          " where SEQUENCIAL_ITEM_PEDIDO in (select I.SEQUENCIAL_ITEM_PEDIDO from NORVA_VEN.ITEM_PEDIDO I\n"
                          "                                   where I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)")
        .arg(coluna);
}

// The agent's current-account entries of the order, with their total: credits add, the
// other operations subtract.
const char* const kComissaoDoPedido = R"SQL(select /*PRG# 0263*/ CCA.DATA_CRIACAO, CCA.DATA_LANCAMENTO, EC.DESCRICAO NOME_ESPECIE, CCA.OPERACAO,
       CCA.DOCUMENTO, CCA.TITULO_LANCAMENTO, CCA.VALOR_BASE, CCA.ALIQUOTA_COMISSAO, CCA.VALOR_COMISSAO,
       SUM(CASE WHEN CCA.OPERACAO = 'C' THEN NVL(CCA.VALOR_COMISSAO, 0) ELSE -NVL(CCA.VALOR_COMISSAO, 0) END) OVER () valor_comissao_total
  from NORVA_FIN.CONTA_CORRENTE_AGENTE CCA, NORVA_FIN.ESPECIE_COMISSAO EC
 where CCA.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   and EC.ID_ESPECIE_COMISSAO = CCA.ID_ESPECIE_COMISSAO
 order by CCA.DATA_CRIACAO, CCA.ID_CONTA_CORRENTE_AGENTE)SQL";

} // namespace

void TF_DigitacaoPedidoDetalhe::CriaEventosDistribuicaoRede()
{
    Q_ItemDistribuicaoRede->AfterOpen = [this](TDataSet* d) { Q_ItemDistribuicaoRedeAfterOpen(d); };
    Q_ItemDistribuicaoRede->BeforePost = [this](TDataSet* d) { Q_ItemDistribuicaoRedeBeforePost(d); };
    Q_ItemDistribuicaoRede->AfterPost = [this](TDataSet* d) { Q_ItemDistribuicaoRedeAfterPost(d); };
    cxGridDistribuicaoRede->OnExit = [this](TObject* s) { cxGridDistribuicaoRedeExit(s); };
    ckbDistribuicaoRede->OnClick = [this](TObject* s) { ckbDistribuicaoRedeClick(s); };
    btnDestinos->OnClick = [this](TObject* s) { btnDestinosClick(s); };
    PageControl1->OnChange = [this](TObject* s) { PageControl1Change(s); };
}

std::function<void(TObject*, Variant&, QString&, bool&)> TF_DigitacaoPedidoDetalhe::ValidacaoDistribuicaoRede(int coluna)
{
    using TValida = void (TF_DigitacaoPedidoDetalhe::*)(TObject*, Variant&, QString&, bool&);
    static const TValida validacoes[50] = {
        &TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_1PropertiesValidate,
        &TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_2PropertiesValidate,
        &TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_3PropertiesValidate,
        &TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_4PropertiesValidate,
        &TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_5PropertiesValidate,
        &TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_6PropertiesValidate,
        &TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_7PropertiesValidate,
        &TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_8PropertiesValidate,
        &TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_9PropertiesValidate,
        &TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_10PropertiesValidate,
        &TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_11PropertiesValidate,
        &TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_12PropertiesValidate,
        &TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_13PropertiesValidate,
        &TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_14PropertiesValidate,
        &TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_15PropertiesValidate,
        &TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_16PropertiesValidate,
        &TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_17PropertiesValidate,
        &TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_18PropertiesValidate,
        &TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_19PropertiesValidate,
        &TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_20PropertiesValidate,
        &TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_21PropertiesValidate,
        &TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_22PropertiesValidate,
        &TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_23PropertiesValidate,
        &TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_24PropertiesValidate,
        &TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_25PropertiesValidate,
        &TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_26PropertiesValidate,
        &TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_27PropertiesValidate,
        &TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_28PropertiesValidate,
        &TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_29PropertiesValidate,
        &TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_30PropertiesValidate,
        &TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_31PropertiesValidate,
        &TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_32PropertiesValidate,
        &TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_33PropertiesValidate,
        &TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_34PropertiesValidate,
        &TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_35PropertiesValidate,
        &TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_36PropertiesValidate,
        &TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_37PropertiesValidate,
        &TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_38PropertiesValidate,
        &TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_39PropertiesValidate,
        &TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_40PropertiesValidate,
        &TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_41PropertiesValidate,
        &TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_42PropertiesValidate,
        &TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_43PropertiesValidate,
        &TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_44PropertiesValidate,
        &TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_45PropertiesValidate,
        &TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_46PropertiesValidate,
        &TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_47PropertiesValidate,
        &TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_48PropertiesValidate,
        &TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_49PropertiesValidate,
        &TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_50PropertiesValidate};
    const TValida h = validacoes[coluna - 1];
    return [this, h](TObject* s, Variant& v, QString& texto, bool& erro) { (this->*h)(s, v, texto, erro); };
}

void TF_DigitacaoPedidoDetalhe::ckbDistribuicaoRedeClick(TObject*)
{
    if (!ckbDistribuicaoRede->Enabled()) return;
    // The order records whether it is distributed to the network,
    TQuery& p = Pedido();
    if (Editando()) p.FieldByName(QStringLiteral("DISTRIBUICAO_REDE")).AsFloat(ckbDistribuicaoRede->Checked() ? 1 : 0);
    // and the distribution tab shows only then.
    if (ckbDistribuicaoRede->Checked()) {
        tabDistribuicaoRede->TabVisible(true);
        Q_ItemDistribuicaoRede->Close();
        Q_ItemDistribuicaoRede->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(NumeroCampo(p, QStringLiteral("SEQUENCIAL_PEDIDO")));
        Q_ItemDistribuicaoRede->Open();
    } else {
        Q_ItemDistribuicaoRede->Close();
        tabDistribuicaoRede->TabVisible(false);
    }
}

void TF_DigitacaoPedidoDetalhe::preparaDistribuicaoRede()
{
    TQuery& p = Pedido();
    const double sequencial = NumeroCampo(p, QStringLiteral("SEQUENCIAL_PEDIDO"));
    const QString falha = pedido::Txt("Erro ao preparar a distribuição rede do pedido:\r");
    // Each statement commits by itself as it runs: after a failure the rows and stores
    // written before it stay (inside a caller's transaction they stay the caller's).
    const auto escreve = [&falha](const QString& bloco, std::vector<std::pair<QString, Variant>> valores) {
        TQuery q(kDataBase);
        ExecBlock(q, bloco, valores, falha, true);
    };
    escreve(QString::fromUtf8(kNovasLinhasDistribuicaoRede), {{QStringLiteral("SEQUENCIAL_PEDIDO"), sequencial}});
    if (TextoCampo(p, QStringLiteral("SITUACAO")) != QStringLiteral("C")) {
        auto colunas = Prepara(TextoLocalizaColunaRede(), {{"SEQUENCIAL_PEDIDO", sequencial}});
        colunas->Name(QStringLiteral("Q_LocalizaColuna"));
        try {
            colunas->Open();
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception& e) {
            throw Exception(falha + ExceptionText(e));
        }
        for (colunas->First(); !colunas->Eof(); colunas->Next())
            escreve(TextoColunaLojaRede(static_cast<int>(NumeroCampo(*colunas, QStringLiteral("COLUNA")))),
                    {{QStringLiteral("CODIGO_CLIENTE"), colunas->FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value()},
                     {QStringLiteral("SEQUENCIAL_PEDIDO"), sequencial}});
    }
}

void TF_DigitacaoPedidoDetalhe::carregaDistribuicaoRede()
{
    preparaDistribuicaoRede();
    TQuery& q = *Q_ItemDistribuicaoRede;
    q.Close();
    q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(NumeroCampo(Pedido(), QStringLiteral("SEQUENCIAL_PEDIDO")));
    q.Open();
    // The grid's store columns: one per store of the distribution,
    TcxGridDBBandedTableView& v = *cxGridDistribuicaoRedeDBBTV;
    const auto coluna = [&v](int n) {
        return v.GetColumnByFieldName(QStringLiteral("QUANTIDADE_%1").arg(n));
    };
    for (int n = 1; n <= 50; ++n) coluna(n)->Visible(false);
    v.Bands(0)->Width = kLarguraBandaItemDistribuicao;
    v.Bands(1)->Visible = false;
    int mostradas = 0;
    if (q.Active() && !q.IsEmpty()) {
        for (int n = 1; n <= 50; ++n) {
            if (q.FieldByName(QStringLiteral("CODIGO_CLIENTE_%1").arg(n)).IsNull()) continue;
            coluna(n)->Caption(TextoCampo(q, QStringLiteral("CODIGO_CLIENTE_%1").arg(n)) + QStringLiteral("\r") +
                               TextoCampo(q, QStringLiteral("NOME_FANTASIA_%1").arg(n)).left(11));
            coluna(n)->Visible(true);
            ++mostradas;
        }
    }
    // and the store band only when there are any.
    if (mostradas > 0) {
        v.Bands(1)->Visible = true;
        v.OptionsView.ColumnAutoWidth = false;
        v.Bands(1)->Width = 80 * mostradas;
    }
    cxGridDistribuicaoRede->LayoutChanged();
}

void TF_DigitacaoPedidoDetalhe::Q_ItemDistribuicaoRedeAfterOpen(TDataSet* DataSet)
{
    for (const auto& [campo, formato] : {std::pair{"TOTAL_DISTRIBUIDO", "###,###0.000"}, std::pair{"PESO_ITEM", "###,###0.000"},
                                         std::pair{"QUANTIDADE_ITEM", "###,##0.#"}})
        if (TField* f = DataSet->FindField(QString::fromLatin1(campo))) f->DisplayFormat(QString::fromLatin1(formato));
}

void TF_DigitacaoPedidoDetalhe::Q_ItemDistribuicaoRedeBeforePost(TDataSet* DataSet)
{
    double soma = 0;
    for (int n = 1; n <= 50; ++n) soma += NumeroCampo(*DataSet, QStringLiteral("QUANTIDADE_%1").arg(n));
    if (NumeroCampo(*DataSet, QStringLiteral("QUANTIDADE")) < soma) {
        MessageDlg(QString::fromUtf8(pedido::kDistribuicaoAcimaDoPedido), mtError, mbOK);
        cxGridDistribuicaoRedeDBBTV->Controller.GoToPrev();
        Abort();
    }
    DataSet->FieldByName(QStringLiteral("TOTAL_DISTRIBUIDO")).AsFloat(soma);
}

void TF_DigitacaoPedidoDetalhe::Q_ItemDistribuicaoRedeAfterPost(TDataSet* DataSet)
{
    auto& q = static_cast<TQuery&>(*DataSet);
    q.ApplyUpdates();
    q.CommitUpdates();
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeExit(TObject*)
{
    if (Q_ItemDistribuicaoRede->State() == dsEdit) Q_ItemDistribuicaoRede->Post();
}

void TF_DigitacaoPedidoDetalhe::btnDestinosClick(TObject*)
{
    // A pending order change is stored first.
    if (Editando()) GravaEVoltaEdicao();
    // The store selection writes the chosen stores into the rows; the grid is
    // reloaded however it ended.
    try {
        if (MostraLojasRede) MostraLojasRede(*this);
    } catch (...) {
        carregaDistribuicaoRede();
        throw;
    }
    carregaDistribuicaoRede();
}

// ---------------------------------------------------------------- the commission tab

void TF_DigitacaoPedidoDetalhe::CriaComissaoItens()
{
    Q_ItemComissao = PreparaNomeada(QStringLiteral("Q_ItemComissao"), QString::fromUtf8(kComissaoDoPedido));
    Q_ItemComissao->AfterOpen = [this](TDataSet* d) { Q_ItemComissaoAfterOpen(d); };
    DS_ItemComissao = std::make_unique<TDataSource>();
    DS_ItemComissao->DataSet(Q_ItemComissao.get());
    TcxGridDBTableView& v = *cxGridComissaoDBTV;
    v.OptionsData.Editing = false;
    for (const auto& [campo, titulo, largura] :
         {std::tuple{"DATA_CRIACAO", "Data Criação", 90}, std::tuple{"DATA_LANCAMENTO", "Data Lançamento", 90},
          std::tuple{"NOME_ESPECIE", "Espécie", 160}, std::tuple{"OPERACAO", "Operação", 60}, std::tuple{"DOCUMENTO", "Documento", 90},
          std::tuple{"TITULO_LANCAMENTO", "Título Lançamento", 160}, std::tuple{"VALOR_BASE", "Valor Base", 90},
          std::tuple{"ALIQUOTA_COMISSAO", "Alíquota", 60}, std::tuple{"VALOR_COMISSAO", "Comissão", 90},
          std::tuple{"VALOR_COMISSAO_TOTAL", "Total Comissão", 90}})
        v.CreateColumn(QStringLiteral("cxGridComissaoDBTV") + QString::fromLatin1(campo), QString::fromLatin1(campo),
                       QString::fromUtf8(titulo), largura);
    v.DataController.DataSource(DS_ItemComissao.get());
}

void TF_DigitacaoPedidoDetalhe::AbreComissaoItens()
{
    Q_ItemComissao->Close();
    Q_ItemComissao->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))
        .AsFloat(Q_Item_Pedido->Active() && !Q_Item_Pedido->IsEmpty() ? NumeroCampo(*Q_Item_Pedido, QStringLiteral("SEQUENCIAL_PEDIDO")) : 0);
    Q_ItemComissao->Open();
}

void TF_DigitacaoPedidoDetalhe::Q_ItemComissaoAfterOpen(TDataSet* DataSet)
{
    for (const char* campo : {"VALOR_BASE", "ALIQUOTA_COMISSAO", "VALOR_COMISSAO"})
        if (TField* f = DataSet->FindField(QString::fromLatin1(campo))) f->DisplayFormat(QStringLiteral("###,###0.00"));
}

// ---------------------------------------------------------------- the tabs

void TF_DigitacaoPedidoDetalhe::PageControl1Change(TObject*)
{
    pedido::Foca(PageControl1);
    const bool aberto = Pedido().FieldByName(QStringLiteral("DATA_FATURAMENTO")).IsNull();
    for (const char* memo : {"DBMemo5", "DBMemo2"}) Find<TControl>(QString::fromLatin1(memo))->Enabled(aberto);
    if (PageControl1->ActivePage() == tabDistribuicaoRede) carregaDistribuicaoRede();
    if (PageControl1->ActivePage() == tabComissao) AbreComissaoItens();
    liberaObservacoesDistribuicao();
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_1PropertiesValidate(TObject*, Variant& DisplayValue, QString& ErrorText, bool& Error)
{
    cxGridDistribuicaoRedeDBBTVQUANTIDADE_nPropertiesValidate(1, DisplayValue, ErrorText, Error);
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_2PropertiesValidate(TObject*, Variant& DisplayValue, QString& ErrorText, bool& Error)
{
    cxGridDistribuicaoRedeDBBTVQUANTIDADE_nPropertiesValidate(2, DisplayValue, ErrorText, Error);
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_3PropertiesValidate(TObject*, Variant& DisplayValue, QString& ErrorText, bool& Error)
{
    cxGridDistribuicaoRedeDBBTVQUANTIDADE_nPropertiesValidate(3, DisplayValue, ErrorText, Error);
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_4PropertiesValidate(TObject*, Variant& DisplayValue, QString& ErrorText, bool& Error)
{
    cxGridDistribuicaoRedeDBBTVQUANTIDADE_nPropertiesValidate(4, DisplayValue, ErrorText, Error);
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_5PropertiesValidate(TObject*, Variant& DisplayValue, QString& ErrorText, bool& Error)
{
    cxGridDistribuicaoRedeDBBTVQUANTIDADE_nPropertiesValidate(5, DisplayValue, ErrorText, Error);
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_6PropertiesValidate(TObject*, Variant& DisplayValue, QString& ErrorText, bool& Error)
{
    cxGridDistribuicaoRedeDBBTVQUANTIDADE_nPropertiesValidate(6, DisplayValue, ErrorText, Error);
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_7PropertiesValidate(TObject*, Variant& DisplayValue, QString& ErrorText, bool& Error)
{
    cxGridDistribuicaoRedeDBBTVQUANTIDADE_nPropertiesValidate(7, DisplayValue, ErrorText, Error);
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_8PropertiesValidate(TObject*, Variant& DisplayValue, QString& ErrorText, bool& Error)
{
    cxGridDistribuicaoRedeDBBTVQUANTIDADE_nPropertiesValidate(8, DisplayValue, ErrorText, Error);
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_9PropertiesValidate(TObject*, Variant& DisplayValue, QString& ErrorText, bool& Error)
{
    cxGridDistribuicaoRedeDBBTVQUANTIDADE_nPropertiesValidate(9, DisplayValue, ErrorText, Error);
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_10PropertiesValidate(TObject*, Variant& DisplayValue, QString& ErrorText, bool& Error)
{
    cxGridDistribuicaoRedeDBBTVQUANTIDADE_nPropertiesValidate(10, DisplayValue, ErrorText, Error);
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_11PropertiesValidate(TObject*, Variant& DisplayValue, QString& ErrorText, bool& Error)
{
    cxGridDistribuicaoRedeDBBTVQUANTIDADE_nPropertiesValidate(11, DisplayValue, ErrorText, Error);
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_12PropertiesValidate(TObject*, Variant& DisplayValue, QString& ErrorText, bool& Error)
{
    cxGridDistribuicaoRedeDBBTVQUANTIDADE_nPropertiesValidate(12, DisplayValue, ErrorText, Error);
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_13PropertiesValidate(TObject*, Variant& DisplayValue, QString& ErrorText, bool& Error)
{
    cxGridDistribuicaoRedeDBBTVQUANTIDADE_nPropertiesValidate(13, DisplayValue, ErrorText, Error);
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_14PropertiesValidate(TObject*, Variant& DisplayValue, QString& ErrorText, bool& Error)
{
    cxGridDistribuicaoRedeDBBTVQUANTIDADE_nPropertiesValidate(14, DisplayValue, ErrorText, Error);
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_15PropertiesValidate(TObject*, Variant& DisplayValue, QString& ErrorText, bool& Error)
{
    cxGridDistribuicaoRedeDBBTVQUANTIDADE_nPropertiesValidate(15, DisplayValue, ErrorText, Error);
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_16PropertiesValidate(TObject*, Variant& DisplayValue, QString& ErrorText, bool& Error)
{
    cxGridDistribuicaoRedeDBBTVQUANTIDADE_nPropertiesValidate(16, DisplayValue, ErrorText, Error);
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_17PropertiesValidate(TObject*, Variant& DisplayValue, QString& ErrorText, bool& Error)
{
    cxGridDistribuicaoRedeDBBTVQUANTIDADE_nPropertiesValidate(17, DisplayValue, ErrorText, Error);
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_18PropertiesValidate(TObject*, Variant& DisplayValue, QString& ErrorText, bool& Error)
{
    cxGridDistribuicaoRedeDBBTVQUANTIDADE_nPropertiesValidate(18, DisplayValue, ErrorText, Error);
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_19PropertiesValidate(TObject*, Variant& DisplayValue, QString& ErrorText, bool& Error)
{
    cxGridDistribuicaoRedeDBBTVQUANTIDADE_nPropertiesValidate(19, DisplayValue, ErrorText, Error);
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_20PropertiesValidate(TObject*, Variant& DisplayValue, QString& ErrorText, bool& Error)
{
    cxGridDistribuicaoRedeDBBTVQUANTIDADE_nPropertiesValidate(20, DisplayValue, ErrorText, Error);
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_21PropertiesValidate(TObject*, Variant& DisplayValue, QString& ErrorText, bool& Error)
{
    cxGridDistribuicaoRedeDBBTVQUANTIDADE_nPropertiesValidate(21, DisplayValue, ErrorText, Error);
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_22PropertiesValidate(TObject*, Variant& DisplayValue, QString& ErrorText, bool& Error)
{
    cxGridDistribuicaoRedeDBBTVQUANTIDADE_nPropertiesValidate(22, DisplayValue, ErrorText, Error);
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_23PropertiesValidate(TObject*, Variant& DisplayValue, QString& ErrorText, bool& Error)
{
    cxGridDistribuicaoRedeDBBTVQUANTIDADE_nPropertiesValidate(23, DisplayValue, ErrorText, Error);
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_24PropertiesValidate(TObject*, Variant& DisplayValue, QString& ErrorText, bool& Error)
{
    cxGridDistribuicaoRedeDBBTVQUANTIDADE_nPropertiesValidate(24, DisplayValue, ErrorText, Error);
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_25PropertiesValidate(TObject*, Variant& DisplayValue, QString& ErrorText, bool& Error)
{
    cxGridDistribuicaoRedeDBBTVQUANTIDADE_nPropertiesValidate(25, DisplayValue, ErrorText, Error);
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_26PropertiesValidate(TObject*, Variant& DisplayValue, QString& ErrorText, bool& Error)
{
    cxGridDistribuicaoRedeDBBTVQUANTIDADE_nPropertiesValidate(26, DisplayValue, ErrorText, Error);
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_27PropertiesValidate(TObject*, Variant& DisplayValue, QString& ErrorText, bool& Error)
{
    cxGridDistribuicaoRedeDBBTVQUANTIDADE_nPropertiesValidate(27, DisplayValue, ErrorText, Error);
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_28PropertiesValidate(TObject*, Variant& DisplayValue, QString& ErrorText, bool& Error)
{
    cxGridDistribuicaoRedeDBBTVQUANTIDADE_nPropertiesValidate(28, DisplayValue, ErrorText, Error);
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_29PropertiesValidate(TObject*, Variant& DisplayValue, QString& ErrorText, bool& Error)
{
    cxGridDistribuicaoRedeDBBTVQUANTIDADE_nPropertiesValidate(29, DisplayValue, ErrorText, Error);
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_30PropertiesValidate(TObject*, Variant& DisplayValue, QString& ErrorText, bool& Error)
{
    cxGridDistribuicaoRedeDBBTVQUANTIDADE_nPropertiesValidate(30, DisplayValue, ErrorText, Error);
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_31PropertiesValidate(TObject*, Variant& DisplayValue, QString& ErrorText, bool& Error)
{
    cxGridDistribuicaoRedeDBBTVQUANTIDADE_nPropertiesValidate(31, DisplayValue, ErrorText, Error);
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_32PropertiesValidate(TObject*, Variant& DisplayValue, QString& ErrorText, bool& Error)
{
    cxGridDistribuicaoRedeDBBTVQUANTIDADE_nPropertiesValidate(32, DisplayValue, ErrorText, Error);
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_33PropertiesValidate(TObject*, Variant& DisplayValue, QString& ErrorText, bool& Error)
{
    cxGridDistribuicaoRedeDBBTVQUANTIDADE_nPropertiesValidate(33, DisplayValue, ErrorText, Error);
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_34PropertiesValidate(TObject*, Variant& DisplayValue, QString& ErrorText, bool& Error)
{
    cxGridDistribuicaoRedeDBBTVQUANTIDADE_nPropertiesValidate(34, DisplayValue, ErrorText, Error);
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_35PropertiesValidate(TObject*, Variant& DisplayValue, QString& ErrorText, bool& Error)
{
    cxGridDistribuicaoRedeDBBTVQUANTIDADE_nPropertiesValidate(35, DisplayValue, ErrorText, Error);
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_36PropertiesValidate(TObject*, Variant& DisplayValue, QString& ErrorText, bool& Error)
{
    cxGridDistribuicaoRedeDBBTVQUANTIDADE_nPropertiesValidate(36, DisplayValue, ErrorText, Error);
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_37PropertiesValidate(TObject*, Variant& DisplayValue, QString& ErrorText, bool& Error)
{
    cxGridDistribuicaoRedeDBBTVQUANTIDADE_nPropertiesValidate(37, DisplayValue, ErrorText, Error);
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_38PropertiesValidate(TObject*, Variant& DisplayValue, QString& ErrorText, bool& Error)
{
    cxGridDistribuicaoRedeDBBTVQUANTIDADE_nPropertiesValidate(38, DisplayValue, ErrorText, Error);
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_39PropertiesValidate(TObject*, Variant& DisplayValue, QString& ErrorText, bool& Error)
{
    cxGridDistribuicaoRedeDBBTVQUANTIDADE_nPropertiesValidate(39, DisplayValue, ErrorText, Error);
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_40PropertiesValidate(TObject*, Variant& DisplayValue, QString& ErrorText, bool& Error)
{
    cxGridDistribuicaoRedeDBBTVQUANTIDADE_nPropertiesValidate(40, DisplayValue, ErrorText, Error);
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_41PropertiesValidate(TObject*, Variant& DisplayValue, QString& ErrorText, bool& Error)
{
    cxGridDistribuicaoRedeDBBTVQUANTIDADE_nPropertiesValidate(41, DisplayValue, ErrorText, Error);
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_42PropertiesValidate(TObject*, Variant& DisplayValue, QString& ErrorText, bool& Error)
{
    cxGridDistribuicaoRedeDBBTVQUANTIDADE_nPropertiesValidate(42, DisplayValue, ErrorText, Error);
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_43PropertiesValidate(TObject*, Variant& DisplayValue, QString& ErrorText, bool& Error)
{
    cxGridDistribuicaoRedeDBBTVQUANTIDADE_nPropertiesValidate(43, DisplayValue, ErrorText, Error);
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_44PropertiesValidate(TObject*, Variant& DisplayValue, QString& ErrorText, bool& Error)
{
    cxGridDistribuicaoRedeDBBTVQUANTIDADE_nPropertiesValidate(44, DisplayValue, ErrorText, Error);
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_45PropertiesValidate(TObject*, Variant& DisplayValue, QString& ErrorText, bool& Error)
{
    cxGridDistribuicaoRedeDBBTVQUANTIDADE_nPropertiesValidate(45, DisplayValue, ErrorText, Error);
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_46PropertiesValidate(TObject*, Variant& DisplayValue, QString& ErrorText, bool& Error)
{
    cxGridDistribuicaoRedeDBBTVQUANTIDADE_nPropertiesValidate(46, DisplayValue, ErrorText, Error);
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_47PropertiesValidate(TObject*, Variant& DisplayValue, QString& ErrorText, bool& Error)
{
    cxGridDistribuicaoRedeDBBTVQUANTIDADE_nPropertiesValidate(47, DisplayValue, ErrorText, Error);
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_48PropertiesValidate(TObject*, Variant& DisplayValue, QString& ErrorText, bool& Error)
{
    cxGridDistribuicaoRedeDBBTVQUANTIDADE_nPropertiesValidate(48, DisplayValue, ErrorText, Error);
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_49PropertiesValidate(TObject*, Variant& DisplayValue, QString& ErrorText, bool& Error)
{
    cxGridDistribuicaoRedeDBBTVQUANTIDADE_nPropertiesValidate(49, DisplayValue, ErrorText, Error);
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_50PropertiesValidate(TObject*, Variant& DisplayValue, QString& ErrorText, bool& Error)
{
    cxGridDistribuicaoRedeDBBTVQUANTIDADE_nPropertiesValidate(50, DisplayValue, ErrorText, Error);
}
