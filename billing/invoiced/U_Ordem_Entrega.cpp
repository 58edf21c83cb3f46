// The delivery order report shared by the billing screen and the billed-invoice screen.
#include "billing/invoiced/U_Ordem_Entrega.h"
#include "framework/dialogs/U_Preview.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/report/PPReport.h"
#include "shell/routines/U_NORVA_BD.h"
#include <memory>

// Builds the delivery order query, with rows at the level of the invoice item. The invoices come
// from key 0 of CLAUSULA_IN, so that key has to be filled, as ColocaNotasOrdemEntrega does, before
// the query opens. marca goes straight after SELECT and must be valid there, as a comment is.
// Joins marked (+) keep the item when its property, carrier, driver or unit is missing; without a
// property the client's own address is used. Sorting by SEQUENCIAL_ROMANEIO first keeps the rows
// of a load list together for the report's group.
QString SqlOrdemCarregamento(const QString& marca)
{
    // quantidade_convertida divides for METODO_CONVERSAO E and multiplies otherwise: 100 with a
    // QUANTIDADE_CAIXA of 20 becomes 5 or 2000. data_extenso spells the month through DECODE,
    // which keeps it Portuguese whatever the session's date language: 03 gives Março, and 12,
    // which matches no pair, falls through to Dezembro.
    return QStringLiteral("SELECT ") + (marca.isEmpty() ? QString() : marca + QLatin1Char(' ')) + QStringLiteral(
        "E.RAZAO_SOCIAL razao_social_empresa, E.CGC cnpj_empresa, E.INSCRICAO_ESTADUAL inscricao_empresa,\n"
        "       E.TELEFONE fone_empresa, E.FAX fax_empresa, E.ENDERECO || ' ' || E.NUMERO endereco_empresa,\n"
        "       E.CEP cep_empresa, E.CIDADE CIDADE_EMPRESA, E.UF UF_EMPRESA,\n"
        "       R.SEQUENCIAL_ROMANEIO, R.DATA_SAIDA data_saida_romaneio, R.PLACA_VEICULO,\n"
        "       C.RAZAO_SOCIAL razao_social_cliente, C.TELEFONE fone_cliente, C.CGC CNPJ_CLIENTE, C.INSCRICAO_ESTADUAL inscricao_cliente,\n"
        "       NVL(PR.ENDERECO, C.ENDERECO || ' ' || C.NUMERO) endereco_propriedade, NVL(PR.CEP, C.CEP) cep_propriedade,\n"
        "       NVL(PR.CIDADE, C.CIDADE) cidade_propriedade, NVL(PR.UF, C.UF) uf_propriedade, PR.COMPLEMENTO itinerario,\n"
        "       T.SEQUENCIAL_TRANSPORTADORA, T.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA,\n"
        "       T.ENDERECO || ' ' || T.NUMERO ENDERECO_TRANSPORTADORA, T.CIDADE CIDADE_TRANSPORTADORA, T.UF UF_TRANSPORTADORA,\n"
        "       R.CODIGO_MOTORISTA, NVL(F.NOME, R.NOME_MOTORISTA) nome_motorista, EN.cpf_cnpj cpf_motorista,\n"
        "       NS.NOTA_SAIDA, P.DESCRICAO descricao_produto, U.DESCRICAO descricao_unidade, I.QUANTIDADE,\n"
        "       DECODE(P.METODO_CONVERSAO, 'E', I.QUANTIDADE / P.QUANTIDADE_CAIXA, I.QUANTIDADE * P.QUANTIDADE_CAIXA) quantidade_convertida,\n"
        "       P.embalagem,\n"
        "       E.CIDADE || ', ' || TO_CHAR(R.DATA_SAIDA, 'DD') || ' de ' ||\n"
        "       DECODE(TO_CHAR(R.DATA_SAIDA, 'MM'), '01', 'Janeiro', '02', 'Fevereiro', '03', 'Março', '04', 'Abril', '05', 'Maio',\n"
        "              '06', 'Junho', '07', 'Julho', '08', 'Agosto', '09', 'Setembro', '10', 'Outubro', '11', 'Novembro', 'Dezembro')\n"
        "       || ' de ' || TO_CHAR(R.DATA_SAIDA, 'YYYY') data_extenso,\n"
        "       SUBSTR(NORVA_VEN.PKG_ITEM_PEDIDO_LOTE.VOLUMES(I.SEQUENCIAL_ITEM_PEDIDO, P.CODIGO_MATERIAL), 1, 50) VOLUMES\n"
        "  FROM NORVA_MAT.NOTA_SAIDA NS, NORVA_VEN.ROMANEIO R, NORVA_FIS.EMPRESA E, NORVA_FIN.CLIENTE C,\n"
        "       NORVA_VEN.ITEM_SAIDA_PRODUTO I, NORVA_VEN.PRODUTO P, NORVA_VEN.UNIDADE_MEDIDA U,\n"
        "       NORVA_COOP.PROPRIEDADE_RURAL PR, NORVA_VEN.TRANSPORTADORA T, NORVA_RH.FUNCIONARIO F, NORVA_VEN.ENTIDADE EN\n"
        " WHERE NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0)\n"
        "   AND R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO AND E.CODIGO_EMPRESA = R.CODIGO_EMPRESA\n"
        "   AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE AND I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
        "   AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND U.CODIGO_UNIDADE_MEDIDA (+) = P.UNIDADE\n"
        "   AND PR.ID_PROPRIEDADE_RURAL (+) = NS.ID_PROPRIEDADE_RURAL\n"
        "   AND T.SEQUENCIAL_TRANSPORTADORA (+) = NS.SEQUENCIAL_TRANSPORTADORA\n"
        "   AND F.CODIGO_FUNCIONARIO (+) = R.CODIGO_MOTORISTA AND EN.ID_ENTIDADE (+) = F.ID_ENTIDADE\n"
        " ORDER BY R.SEQUENCIAL_ROMANEIO, NS.NOTA_SAIDA, P.DESCRICAO");
}

bool ColocaNotasOrdemEntrega(const QString& marca, double romaneioInicial, double romaneioFinal)
{
    TQuery q(kDataBase);
    q.Name(QStringLiteral("Q_NotasOrdemEntrega"));
    q.SQL.Add(QStringLiteral("SELECT ") + marca +
              QStringLiteral(" DISTINCT N.sequencial_nota_saida sequencial_nota_saida, n.sequencial_romaneio FROM NORVA_MAT.Nota_Saida N, NORVA_VEN.Romaneio R "));
    q.SQL.Add(QStringLiteral(" WHERE n.sequencial_romaneio = r.sequencial_romaneio "));
    q.SQL.Add(QStringLiteral("   AND r.sequencial_romaneio BETWEEN :sequencial_romaneio_inicial AND :sequencial_romaneio_final"));
    q.SQL.Add(QStringLiteral("   AND n.situacao IN ('G','I') "));
    q.SQL.Add(QStringLiteral("ORDER BY n.sequencial_romaneio, n.sequencial_nota_saida "));
    q.ParamByName(QStringLiteral("sequencial_romaneio_inicial")).AsFloat(romaneioInicial);
    q.ParamByName(QStringLiteral("sequencial_romaneio_final")).AsFloat(romaneioFinal);
    q.Open();
    // Stands outside the loop so that it also runs when no invoice was found; otherwise an earlier
    // selection would stay in key 0 and be printed again.
    LimpaClausulaIn(0);
    for (q.First(); !q.Eof(); q.Next()) InsereClausulaIn(0, Variant(NumeroCampo(q, QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))));
    // IsEmpty tells whether the result has rows, wherever the loop has left the cursor.
    return !q.IsEmpty();
}

// Gives the label the fixed height 5 and returns it, so that the caller can go on to set its font.
TRpLabel* RotuloRelatorioImpressao(TRpBand* band, const QString& texto, double left, double top, double width)
{
    auto* l = band->Create<TRpLabel>(left, top, width, 5);
    l->Caption = texto;
    return l;
}

// Uses the same height as the labels, so a caption and its value line up. The field name is read
// as Latin-1, which suits the plain ASCII aliases of the query; accented captions need fromUtf8.
TRpDBText* CampoRelatorioImpressao(TRpBand* band, const char* campo, double left, double top, double width)
{
    auto* t = band->Create<TRpDBText>(left, top, width, 5);
    t->DataField = QString::fromLatin1(campo);
    return t;
}

void CarregaLogotipoRelatorio(TRpImage& imagem, bool& carregado)
{
    if (!imagem.Enabled || carregado) return;
    // Set before the load, so a logo that throws is not asked for again while the caller's flag
    // stays set.
    carregado = true;
    try {
        imagem.Picture = LogotipoEmpresa();
    } catch (const std::exception&) {
        // A missing logo leaves the space empty.
    }
}

// Lays out the report in code, shows it and closes the query. The query must deliver the aliases
// of SqlOrdemCarregamento, and key 0 must already hold the invoices.
void ImprimeOrdemEntrega(TQuery& Q_Ordem_Carregamento, bool& logoCarregado)
{
    // Closing first makes Open run the query again, so that it reads the present content of key 0
    // and not an earlier result.
    Q_Ordem_Carregamento.Close();
    Q_Ordem_Carregamento.Open();
    TppReport RP_Ordem_Carregamento;
    RP_Ordem_Carregamento.Page.PaperSize = A4;
    RP_Ordem_Carregamento.SetDataSet(&Q_Ordem_Carregamento);
    RP_Ordem_Carregamento.AddPipeline(QStringLiteral("BD_Ordem_Carregamento"), &Q_Ordem_Carregamento);
    TRpBand* cabecalho = RP_Ordem_Carregamento.AddHeaderBand();
    cabecalho->Height = 34;
    auto* ppImage1 = cabecalho->Create<TRpImage>(0, 0, 30, 20);
    ppImage1->Name = QStringLiteral("ppImage1");
    RotuloRelatorioImpressao(cabecalho, QStringLiteral("Ordem de Entrega"), 70, 0, 60)->Font.Bold = true;
    RotuloRelatorioImpressao(cabecalho, QStringLiteral("Nº"), 150, 0, 8);
    CampoRelatorioImpressao(cabecalho, "SEQUENCIAL_ROMANEIO", 158, 0, 30)->DisplayFormat = QStringLiteral("#,0;-#,0");
    RotuloRelatorioImpressao(cabecalho, QStringLiteral("Data"), 150, 6, 8);
    CampoRelatorioImpressao(cabecalho, "DATA_SAIDA_ROMANEIO", 158, 6, 30);
    CampoRelatorioImpressao(cabecalho, "RAZAO_SOCIAL_EMPRESA", 35, 8, 110);
    // Each entry holds caption, field, left and top. The caption is 16 wide and the value follows
    // it: CNPJ at 35 has its caption from 35 to 51 and its value from 51 to 96.
    const std::tuple<const char*, const char*, double, double> empresa[] = {
        {"CNPJ:", "CNPJ_EMPRESA", 35, 14}, {"Insc.Est.:", "INSCRICAO_EMPRESA", 100, 14}, {"Fone:", "FONE_EMPRESA", 35, 20},
        {"Fax:", "FAX_EMPRESA", 100, 20},  {"End.:", "ENDERECO_EMPRESA", 35, 26},      {"Cep:", "CEP_EMPRESA", 150, 26},
        {"UF:", "UF_EMPRESA", 150, 20},    {"Cidade:", "CIDADE_EMPRESA", 150, 14}};
    for (const auto& [rotulo, campo, left, top] : empresa) {
        RotuloRelatorioImpressao(cabecalho, QString::fromUtf8(rotulo), left, top, 16);
        CampoRelatorioImpressao(cabecalho, campo, left + 16, top, 45);
    }
    // A new group starts when SEQUENCIAL_ROMANEIO changes, which relies on the query being sorted
    // by it.
    TRpGroupBand* grupo = RP_Ordem_Carregamento.AddGroup(QStringLiteral("SEQUENCIAL_ROMANEIO"), true);
    grupo->Height = 46;
    // Captions get 24 here, to fit longer ones such as Transportador. The last row starts at 36
    // and ends at 41, just where the column titles begin.
    const std::tuple<const char*, const char*, double, double> cliente[] = {
        {"Cliente:", "RAZAO_SOCIAL_CLIENTE", 0, 0},           {"Fone:", "FONE_CLIENTE", 130, 0},
        {"Endereço:", "ENDERECO_PROPRIEDADE", 0, 6},          {"Cidade:", "CIDADE_PROPRIEDADE", 0, 12},
        {"UF:", "UF_PROPRIEDADE", 80, 12},                    {"Cep:", "CEP_PROPRIEDADE", 130, 12},
        {"CNPJ:", "CNPJ_CLIENTE", 0, 18},                     {"Insc.Est.:", "INSCRICAO_CLIENTE", 80, 18},
        {"Transportador:", "RAZAO_SOCIAL_TRANSPORTADORA", 0, 24}, {"Endereço:", "ENDERECO_TRANSPORTADORA", 100, 24},
        {"Motorista:", "NOME_MOTORISTA", 0, 30},              {"CPF:", "CPF_MOTORISTA", 80, 30},
        {"Placa:", "PLACA_VEICULO", 130, 30},                 {"Itinerário:", "ITINERARIO", 0, 36}};
    for (const auto& [rotulo, campo, left, top] : cliente) {
        RotuloRelatorioImpressao(grupo, QString::fromUtf8(rotulo), left, top, 24);
        CampoRelatorioImpressao(grupo, campo, left + 24, top, 55);
    }
    // Each entry yields a bold title in the group header and a value in the detail band with the
    // same left and width, which keeps the columns aligned. The titles start at 41 and end at 46,
    // the height of the group band, so another row above them means raising both numbers.
    const std::tuple<const char*, const char*, double, double> colunas[] = {
        {"Nota", "NOTA_SAIDA", 0, 20}, {"Produto", "DESCRICAO_PRODUTO", 22, 80}, {"Unidade", "DESCRICAO_UNIDADE", 104, 25},
        {"Quantidade", "QUANTIDADE", 131, 25}, {"Volumes", "VOLUMES", 158, 32}};
    TRpBand* detalhe = RP_Ordem_Carregamento.AddDetailBand();
    detalhe->Height = 6;
    for (const auto& [titulo, campo, left, width] : colunas) {
        RotuloRelatorioImpressao(grupo, QString::fromUtf8(titulo), left, 41, width)->Font.Bold = true;
        auto* t = CampoRelatorioImpressao(detalhe, campo, left, 0, width);
        if (QLatin1String(campo) == QLatin1String("QUANTIDADE")) t->DisplayFormat = QStringLiteral("#,0;-#,0");
    }
    // With a group footer, the declaration and the signature fields close each group; without one
    // they go into a footer band of the report. The lowest row, at 35 with height 5, just fills
    // the height of 40.
    TRpBand* rodape = grupo->FooterBand ? grupo->FooterBand : RP_Ordem_Carregamento.AddFooterBand();
    rodape->Height = 40;
    RotuloRelatorioImpressao(rodape, QStringLiteral("Declaro para os devidos fins, que retirei os produtos acima discriminados em perfeito estado e condições de uso."),
                       0, 2, 190);
    RotuloRelatorioImpressao(rodape, QStringLiteral("Responsável pela Entrega"), 0, 16, 60);
    CampoRelatorioImpressao(rodape, "DATA_EXTENSO", 100, 16, 90);
    CampoRelatorioImpressao(rodape, "RAZAO_SOCIAL_EMPRESA", 0, 30, 90);
    CampoRelatorioImpressao(rodape, "CNPJ_EMPRESA", 0, 35, 90);
    CampoRelatorioImpressao(rodape, "CNPJ_CLIENTE", 100, 30, 90);
    CampoRelatorioImpressao(rodape, "RAZAO_SOCIAL_CLIENTE", 100, 35, 90);
    // The logo is fetched when printing starts, not during layout. The lambda holds a pointer to
    // the image and a reference to the caller's flag, so it must not be used after the report or
    // the flag is gone.
    RP_Ordem_Carregamento.BeforePrint = [ppImage1, &logoCarregado](TRpReport*, bool&) { CarregaLogotipoRelatorio(*ppImage1, logoCarregado); };
    RP_Ordem_Carregamento.DeviceType = QStringLiteral("Screen");
    VisualizaRelatorio(&RP_Ordem_Carregamento);
    // Comes after the preview returns, because the report takes its rows from this dataset.
    Q_Ordem_Carregamento.Close();
}
