// The CT-e conference reports both e-document screens show for CT-e not yet authorised:
// the DACTE for checking (`DacteConferencia`, CT-e under key 5 of NORVA.CLAUSULA_IN) and
// the manual freight receipt (`ppRCT`, key 25), one page per CT-e headed by the issuer
// and its logo, with its documents, service components and vehicles; each header counts
// the run's pages on the screen's own counter ("1/1", "1/2" ...).
#include "edoc/common/U_DacteConferenciaCTe.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/report/PPReport.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_Listagem.h"

namespace {

// The CT-e under key 5 (manual 0) or key 25 (manual 1): the whole CT-e row with its
// issuer, sender, consignee and taker, the start and end cities of its text's view, CFOP, ICMS situation and
// company, its first insurance row (the responsible party as text) and its first cargo row.
const QStringList kSqlDacteConferencia{
    QStringLiteral("SELECT C.*, C.VALOR_PRESTACAO_SERVICO_TOTAL VALOR_PREST_SERVICO_TOTAL,"),
    QStringLiteral("       EM.NOME EMITENTE, NORVA.FORMATA_CNPJ(EM.CPF_CNPJ) CNPJ_EMITENTE, EM.INSCRICAO_ESTADUAL EMITENTE_IE,"),
    QStringLiteral("       EM.ENDERECO EMITENTE_ENDERECO, EM.NUMERO EMITENTE_NUMERO, EM.CIDADE EMITENTE_CIDADE, EM.UF EMITENTE_UF, EM.CEP EMITENTE_CEP,"),
    QStringLiteral("       EM.TELEFONE EMITENTE_TELEFONE,"),
    QStringLiteral("       RE.NOME REMETENTE, NORVA.FORMATA_CNPJ(RE.CPF_CNPJ) CNPJ_REMETENTE, RE.INSCRICAO_ESTADUAL REMETENTE_IE,"),
    QStringLiteral("       RE.ENDERECO REMETENTE_ENDERECO, RE.CIDADE REMETENTE_CIDADE, RE.UF REMETENTE_UF,"),
    QStringLiteral("       DE.NOME DESTINATARIO, NORVA.FORMATA_CNPJ(DE.CPF_CNPJ) CNPJ_DESTINATARIO, DE.INSCRICAO_ESTADUAL DESTINATARIO_IE,"),
    QStringLiteral("       DE.ENDERECO DESTINATARIO_ENDERECO, DE.CIDADE DESTINATARIO_CIDADE, DE.UF DESTINATARIO_UF, TM.NOME TOMADOR,"),
    QStringLiteral("       V.CIDADE_INI_XMUN CIDADE_INICIO, V.CIDADE_INI_UF UF_INICIO, V.CIDADE_FIM_XMUN CIDADE_FIM, V.CIDADE_FIM_UF UF_FIM,"),
    QStringLiteral("       NT.CODIGO_NATUREZA_OPERACAO CFOP, NT.DESCRICAO CFOP_DESCRICAO,"),
    QStringLiteral("       ST.CODIGO_SITUACAO_TRIBUTARIA ICMS_SITUACAO_TRIBUTARIA, ST.DESCRICAO ICMS_SITUACAO_DESCRICAO,"),
    QStringLiteral("       E.RAZAO_SOCIAL EMPRESA, E.CGC EMPRESA_CNPJ,"),
    QStringLiteral("       SG.RESPONSAVEL_SEGURO, DECODE(SG.RESPONSAVEL_SEGURO, '0', 'Remetente', '1', 'Expedidor', '2', 'Recebedor',"),
    QStringLiteral("       '3', 'Destinatário', '4', 'Emitente do CT-e', '5', 'Tomador de Serviço') RESPONSAVEL_SEGURO_DESCRICAO,"),
    QStringLiteral("       SG.NOME_SEGURADORA, SG.NUMERO_APOLICE, SG.NUMERO_AVERBACAO,"),
    QStringLiteral("       CG.QUANTIDADE CARGA_QUANTIDADE, CG.TIPO_MEDIDA CARGA_TIPO_MEDIDA, CG.CODIGO_UNIDADE_MEDIDA CARGA_UNIDADE_MEDIDA"),
    QStringLiteral("  FROM NORVA_FIS.CTE C, NORVA_VEN.ENTIDADE EM, NORVA_VEN.ENTIDADE RE, NORVA_VEN.ENTIDADE DE, NORVA_VEN.ENTIDADE TM,"),
    QStringLiteral("       NORVA_FIS.V_CTE V, NORVA_MAT.NATUREZA_OPERACAO NT, NORVA_FIS.SITUACAO_TRIBUTARIA ST,"),
    QStringLiteral("       NORVA_FIS.EMPRESA E, NORVA_FIS.CTE_SEGURO SG, NORVA_FIS.CTE_CARGA CG, NORVA.CLAUSULA_IN K"),
    QStringLiteral(" WHERE K.CHAVE = DECODE(:manual, 1, 25, 5) AND C.ID_CTE = K.NUMERO"),
    QStringLiteral("   AND EM.ID_ENTIDADE(+) = C.EMITENTE_ID_ENTIDADE AND RE.ID_ENTIDADE(+) = C.REMETENTE_ID_ENTIDADE"),
    QStringLiteral("   AND DE.ID_ENTIDADE(+) = C.DESTINATARIO_ID_ENTIDADE"),
    QStringLiteral("   AND TM.ID_ENTIDADE(+) = DECODE(C.TOMADOR_PAPEL, 0, C.REMETENTE_ID_ENTIDADE, 1, C.EXPEDIDOR_ID_ENTIDADE,"),
    QStringLiteral("       2, C.RECEBEDOR_ID_ENTIDADE, 3, C.DESTINATARIO_ID_ENTIDADE, 4, C.TOMADOR_ID_ENTIDADE)"),
    QStringLiteral("   AND V.ID_CTE(+) = C.ID_CTE"),
    QStringLiteral("   AND NT.CODIGO_NATUREZA_OPERACAO(+) = C.CODIGO_NATUREZA_OPERACAO"),
    QStringLiteral("   AND ST.CODIGO_SITUACAO_TRIBUTARIA(+) = C.CODIGO_SITUACAO_TRIBUTARIA AND E.CODIGO_EMPRESA(+) = C.CODIGO_EMPRESA"),
    QStringLiteral("   AND SG.ID_CTE(+) = C.ID_CTE"),
    QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM NORVA_FIS.CTE_SEGURO S2 WHERE S2.ID_CTE = SG.ID_CTE AND S2.ID_CTE_SEGURO < SG.ID_CTE_SEGURO)"),
    QStringLiteral("   AND CG.ID_CTE(+) = C.ID_CTE"),
    QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM NORVA_FIS.CTE_CARGA G2 WHERE G2.ID_CTE = CG.ID_CTE AND G2.ID_CTE_CARGA < CG.ID_CTE_CARGA)"),
    QStringLiteral(" ORDER BY C.NUMERO_DOCUMENTO"),
};

// The CT-e's documents: an NF-e by its key and number, a paper invoice by series/number.
const QStringList kSqlDocDacte{
    QStringLiteral("SELECT D.ID_CTE_DOCUMENTO,"),
    QStringLiteral("       CASE WHEN D.NFE_CHAVE_ACESSO IS NOT NULL THEN 'CHAVE: ' || D.NFE_CHAVE_ACESSO || ' NF ' || SUBSTR(D.NFE_CHAVE_ACESSO, 26, 9) END DESC_DOC_NFE,"),
    QStringLiteral("       CASE WHEN D.NFE_CHAVE_ACESSO IS NOT NULL THEN 'NFe' ELSE 'NF' END TP_DOC, D.RETIRADA_CNPJ,"),
    QStringLiteral("       D.SERIE || '/' || D.NUMERO_DOCUMENTO DESC_NF, D.NFE_CHAVE_ACESSO"),
    QStringLiteral("  FROM NORVA_FIS.CTE_DOCUMENTO D"),
    QStringLiteral(" WHERE D.ID_CTE = :ID_CTE"),
    QStringLiteral(" ORDER BY D.ID_CTE_DOCUMENTO"),
};

// The service components, then the tariff: per cargo unit '01' (in thousands) and '02',
// the components' total over the quantity; a unit without quantity adds 0.
const QStringList kSqlServicoDacte{
    QStringLiteral("SELECT NOME, VALOR FROM ("),
    QStringLiteral("SELECT M.DESCRICAO NOME, SC.VALOR, 1 ORDEM, SC.ID_CTE_SERVICO_COMPONENTE ID"),
    QStringLiteral("  FROM NORVA_FIS.CTE_SERVICO_COMPONENTE SC, NORVA_FIS.CTE_COMPONENTE_TRANSPORTE CT, NORVA_MAT.MATERIAL M"),
    QStringLiteral(" WHERE SC.ID_CTE = :ID_CTE AND CT.ID_CTE_COMPONENTE_TRANSPORTE = SC.ID_CTE_COMPONENTE_TRANSPORTE"),
    QStringLiteral("   AND M.CODIGO_MATERIAL = CT.CODIGO_MATERIAL"),
    QStringLiteral("UNION ALL"),
    QStringLiteral("SELECT 'TARIFA' NOME, NVL(SUM(U.TARIFA), 0) VALOR, 2 ORDEM, 0 ID FROM ("),
    QStringLiteral("  SELECT CASE WHEN NVL(SUM(CG.QUANTIDADE), 0) = 0 THEN 0"),
    QStringLiteral("              ELSE (SELECT NVL(SUM(S2.VALOR), 0) FROM NORVA_FIS.CTE_SERVICO_COMPONENTE S2 WHERE S2.ID_CTE = :ID_CTE)"),
    QStringLiteral("                   / (CASE WHEN CG.CODIGO_UNIDADE_MEDIDA = '01' THEN SUM(CG.QUANTIDADE) / 1000 ELSE SUM(CG.QUANTIDADE) END) END TARIFA"),
    QStringLiteral("    FROM NORVA_FIS.CTE_CARGA CG"),
    QStringLiteral("   WHERE CG.ID_CTE = :ID_CTE AND CG.CODIGO_UNIDADE_MEDIDA IN ('01', '02')"),
    QStringLiteral("   GROUP BY CG.CODIGO_UNIDADE_MEDIDA) U"),
    QStringLiteral(") ORDER BY ORDEM, ID"),
};

// The CT-e's vehicles, one row per distinct vehicle.
const QStringList kSqlDacteTransportador{
    QStringLiteral("SELECT DISTINCT VE.ID_CTE, CASE WHEN VE.TIPO_RODADO = '00' THEN 'Reboque' ELSE 'Tração' END TIPO,"),
    QStringLiteral("       VE.TIPO_RODADO, DECODE(VE.TIPO_RODADO, '00', 'Não Aplicável', '01', 'Truck', '02', 'Toco', '03', 'Cavalo Mecânico',"),
    QStringLiteral("       '04', 'VAN', '05', 'Utilitário', '06', 'Outros') RODADO, VE.PLACA, VE.UF, VE.PROPRIETARIO_RNTRC RNTRC"),
    QStringLiteral("  FROM NORVA_FIS.CTE_VEICULO VE"),
    QStringLiteral(" WHERE VE.ID_CTE = :ID_CTE"),
    QStringLiteral(" ORDER BY VE.ID_CTE, VE.TIPO_RODADO DESC, VE.PLACA, VE.UF, RNTRC"),
};

// A section of lines of its own dataset under a bold title.
TRpSubDetail* SecaoDacte(TppReport& r, TQuery* dados, const char* nome, const QString& titulo)
{
    // The section holds no rows of its own making: its dataset must already be open on the current
    // CT-e when the section is reached, which the header and detail events in MontaRelatorioDacte
    // take care of. The caller places the columns on the returned band, so their names must exist
    // in that dataset.
    TRpSubDetail* linhas = r.AddSubDetail();
    linhas->Name = QString::fromLatin1(nome);
    linhas->SetDataSet(dados);
    linhas->Height = 4;
    TRpBand* cabecalho = r.AddBand(rbChild);
    linhas->HeaderBand = cabecalho;
    cabecalho->Height = 5;
    RpRotulo(cabecalho, titulo, 0, 0.5, 120, true);
    return linhas;
}


} // namespace

// The counter arrives by reference because the caller keeps counting on the same variable. Inside
// the parentheses of the initialiser the name means the parameter, in the lambdas below it means
// the member.
TDacteConferenciaCTe::TDacteConferenciaCTe(TComponent* dono, int& contadorPaginaDacte)
    : dono_(dono), contadorPaginaDacte(contadorPaginaDacte)
{
    // The four queries must exist before the layouts are built further down, since
    // MontaRelatorioDacte hands these pointers to the report and its sections. Creating them later
    // would bind the bands to pointers not yet set.
    Q_DacteConferencia = NovaConsultaNomeada(dono_, QStringLiteral("Q_DacteConferencia"), kSqlDacteConferencia);
    Q_DocDacte = NovaConsultaNomeada(dono_, QStringLiteral("Q_DocDacte"), kSqlDocDacte);
    Q_ServicoDacte = NovaConsultaNomeada(dono_, QStringLiteral("Q_ServicoDacte"), kSqlServicoDacte);
    Q_DacteTransportador = NovaConsultaNomeada(dono_, QStringLiteral("Q_DacteTransportador"), kSqlDacteTransportador);
    // The values of the printout show with two decimals.
    Q_DacteConferencia->AfterOpen = [](TDataSet* ds) {
        // Fields are looked up after each opening, and a column missing from the result is skipped
        // instead of failing. The eight names are the same ones the value boxes of the header
        // print, so a new value box needs its column added here too. VALOR_PREST_SERVICO_TOTAL is
        // the alias the SELECT gives to VALOR_PRESTACAO_SERVICO_TOTAL.
        for (const char* c : {"ICMS_BASE_CALCULO", "ICMS_ALIQUOTA", "ICMS_ALIQUOTA_REDUCAO", "ICMS_VALOR", "VALOR_TOTAL_CARGA", "CTESUB_VALOR_DOCUMENTO",
                              "VALOR_PRESTACAO_SERV_RECEBER", "VALOR_PREST_SERVICO_TOTAL"})
            if (TField* f = ds->FindField(QString::fromLatin1(c))) f->DisplayFormat(QString::fromLatin1(kRpFormatoValor));
    };
    // Both reports share the four queries and the page counter. Opening the main query for one
    // report replaces the rows the other would print, so the two cannot be prepared at the same
    // time, and the report shown must match the last AbreConferencia call.
    DacteConferencia = MontaRelatorioDacte(false);
    ppRCT = MontaRelatorioDacte(true);
}

// One layout for both: each CT-e on its own page headed by the issuer and logo, its
// parties and values, then its documents, service components and vehicles.
TppReport* TDacteConferenciaCTe::MontaRelatorioDacte(bool manual)
{
    // The manual flag changes only component names, the title and which pointers are kept in
    // members. Which CT-e are printed is not decided here but by the key AbreConferencia opens the
    // query with.
    auto* r = new TppReport(dono_);
    r->Name(manual ? QStringLiteral("ppRCT") : QStringLiteral("DacteConferencia"));
    // The boxes of the header fill a width of 194, which with 8 on either side makes 210. Wider
    // margins would need narrower boxes in every row below.
    r->Page.TopMargin = r->Page.BottomMargin = r->Page.LeftMargin = r->Page.RightMargin = 8;
    r->SetDataSet(Q_DacteConferencia);
    r->PrintIfEmpty = false;
    r->ShowPrintDialog = false;
    // Grouping on ID_CTE gives each CT-e its own header, whose event loads the rows of the
    // sections under it. The query has to return one row per CT-e for this to hold, which is why
    // it keeps just the first insurance and the first cargo row.
    TRpGroupBand* cabecalho = r->AddGroup(QStringLiteral("ID_CTE"), true);
    cabecalho->Name = manual ? QStringLiteral("ppHeaderBand7") : QStringLiteral("ppHeaderBand1");
    // The last row of boxes starts at 76 and the rows around it are 9 apart, so it ends near 85
    // and leaves about 2 to spare. Another row of boxes needs a larger height.
    cabecalho->Height = 87;
    auto* logo = cabecalho->Create<TRpImage>(0, 0, 30, 20);
    logo->Name = manual ? QStringLiteral("ppImage4") : QStringLiteral("ppImageDacte");
    logo->KeepAspect = true;
    RpCampo(cabecalho, "EMITENTE", 32, 1, 90)->Font.Bold = true;
    RpRotulo(cabecalho, QStringLiteral("CNPJ:"), 32, 6, 10);
    RpCampo(cabecalho, "CNPJ_EMITENTE", 42, 6, 50);
    RpRotulo(cabecalho, QStringLiteral("CT-e Nº"), 32, 11, 12);
    RpCampo(cabecalho, "NUMERO_DOCUMENTO", 44, 11, 25);
    RpRotulo(cabecalho, QStringLiteral("Série"), 70, 11, 10);
    RpCampo(cabecalho, "SERIE", 80, 11, 12);
    TRpLabel* titulo = RpRotulo(cabecalho, manual ? QStringLiteral("Recibo de Conhecimento de Transporte") : QStringLiteral("DACTE para Conferência"),
                                         124, 1, 70, true);
    titulo->Font.Size = 11;
    titulo->Alignment = taCenter;
    // The caption is a placeholder that the header event overwrites before each header is printed.
    // Right-justified in 170 to 194, the number ends flush with the boxes below however many
    // digits it has.
    TRpLabel* pagina = RpRotulo(cabecalho, QStringLiteral("1/1"), 170, 11, 24);
    pagina->Name = QStringLiteral("ppLabelPagina");
    pagina->Alignment = taRightJustify;
    // CHAVE_ACESSO, DATA_EMISSAO, SERIE and other plain columns are not named in the SELECT but
    // come through C.*, so replacing the star with a column list would leave these boxes without
    // their fields.
    RpCaixa(cabecalho, QStringLiteral("Chave de Acesso"), "CHAVE_ACESSO", 0, 21, 130);
    RpCaixa(cabecalho, QStringLiteral("Emissão"), "DATA_EMISSAO", 130, 21, 64);
    RpCaixa(cabecalho, QStringLiteral("Remetente"), "REMETENTE", 0, 30, 97);
    RpCaixa(cabecalho, QStringLiteral("Destinatário"), "DESTINATARIO", 97, 30, 97);
    RpCaixa(cabecalho, QStringLiteral("Tomador do Serviço"), "TOMADOR", 0, 39, 194);
    struct TValor {
        const char* titulo;
        const char* coluna;
    };
    // Titles are read with fromUtf8 because of their accents, while the column names are plain
    // ASCII.
    const TValor valores[] = {{"Base ICMS", "ICMS_BASE_CALCULO"},      {"Alíq. ICMS", "ICMS_ALIQUOTA"},
                              {"Red. BC", "ICMS_ALIQUOTA_REDUCAO"},    {"Valor ICMS", "ICMS_VALOR"},
                              {"Valor da Carga", "VALOR_TOTAL_CARGA"}, {"Doc. Substituído", "CTESUB_VALOR_DOCUMENTO"},
                              {"A Receber", "VALOR_PRESTACAO_SERV_RECEBER"}, {"Total do Serviço", "VALOR_PREST_SERVICO_TOTAL"}};
    double x = 0;
    // Eight boxes of 24.25 fill the 194 exactly: the first starts at 0, the second at 24.25 and
    // the last at 169.75. A ninth value would run past the right edge unless the width is divided
    // again.
    for (const TValor& v : valores) {
        RpCaixa(cabecalho, QString::fromUtf8(v.titulo), v.coluna, x, 49, 24.25);
        x += 24.25;
    }
    // The route, the operation and its tax, the company, the insurance and the cargo.
    struct TCaixa {
        const char* titulo;
        const char* coluna;
        double x, y, w;
    };
    // Each row must add up to 194 to close at the right edge. At height 58 the widths are 54 + 10
    // + 54 + 10 + 16 + 50, at 67 they are 64 + 80 + 25 + 25, and at 76 they are 50 + 64 + 40 + 40.
    // Widening one box means moving the x of those after it and taking the width from another.
    const TCaixa caixas[] = {{"Início da Prestação", "CIDADE_INICIO", 0, 58, 54},      {"UF", "UF_INICIO", 54, 58, 10},
                             {"Término da Prestação", "CIDADE_FIM", 64, 58, 54},        {"UF", "UF_FIM", 118, 58, 10},
                             {"CFOP", "CFOP", 128, 58, 16},                            {"Natureza da Operação", "CFOP_DESCRICAO", 144, 58, 50},
                             {"Situação Tributária", "ICMS_SITUACAO_DESCRICAO", 0, 67, 64}, {"Empresa", "EMPRESA", 64, 67, 80},
                             {"Quantidade da Carga", "CARGA_QUANTIDADE", 144, 67, 25}, {"Medida", "CARGA_TIPO_MEDIDA", 169, 67, 25},
                             {"Responsável pelo Seguro", "RESPONSAVEL_SEGURO_DESCRICAO", 0, 76, 50},
                             {"Seguradora", "NOME_SEGURADORA", 50, 76, 64},             {"Apólice", "NUMERO_APOLICE", 114, 76, 40},
                             {"Averbação", "NUMERO_AVERBACAO", 154, 76, 40}};
    for (const TCaixa& c : caixas) RpCaixa(cabecalho, QString::fromUtf8(c.titulo), c.coluna, c.x, c.y, c.w);
    // The constructor builds the manual receipt second, so without this test its logo and label
    // would replace those of the DACTE in the members. The receipt's own are still reached through
    // the lambda captures.
    if (!manual) {
        ppImageDacte = logo;
        ppLabelPagina = pagina;
    }
    // Each CT-e's documents and services are read in its header, which also counts the
    // pages of the run: "1/1", "1/2", "1/3".
    cabecalho->BeforePrint = [this, pagina](TRpBand*, bool&) {
        // The main query stands on the CT-e about to be printed, and its id is passed to both
        // queries before their sections are reached. Without the reopening, the sections would
        // still hold the previous CT-e's rows. The label is captured per layout, so each report
        // writes to its own.
        const Variant id = Q_DacteConferencia->FieldByName(QStringLiteral("ID_CTE")).AsVariant();
        ReabreConsulta(*Q_DocDacte, {{"ID_CTE", id}});
        ReabreConsulta(*Q_ServicoDacte, {{"ID_CTE", id}});
        // Incremented before it is shown, so a counter at 0 gives "1/1" for the first CT-e and
        // "1/3" for the third. The number after the slash is the position in the run, not a total.
        ++contadorPaginaDacte;
        pagina->Caption = QStringLiteral("1/") + QString::number(contadorPaginaDacte);
    };
    // The band has no height and no fields: it is there for its event, which opens the vehicles of
    // the current CT-e before their section is printed.
    TRpBand* detalhe = r->AddDetailBand();
    detalhe->Name = manual ? QStringLiteral("ppDetailBand16") : QStringLiteral("ppDetailBand6");
    detalhe->Height = 0;
    detalhe->BeforePrint = [this](TRpBand*, bool&) {
        ReabreConsulta(*Q_DacteTransportador, {{"ID_CTE", Q_DacteConferencia->FieldByName(QStringLiteral("ID_CTE")).AsVariant()}});
    };
    // The documents: a paper invoice by its description and issuer, an NF-e by its key.
    TRpSubDetail* documentos = SecaoDacte(*r, Q_DocDacte, "ppDetailDocumentos", QStringLiteral("DOCUMENTOS ORIGINÁRIOS"));
    RpCampo(documentos, "TP_DOC", 0, 0, 12);
    // DESC_NF and DESC_DOC_NFE both start at 12 and would print over each other; the event below
    // leaves one of them enabled for each line.
    TRpDBText* descricao = RpCampo(documentos, "DESC_NF", 12, 0, 60);
    TRpDBText* emitente = RpCampo(documentos, "RETIRADA_CNPJ", 72, 0, 50);
    TRpDBText* chave = RpCampo(documentos, "DESC_DOC_NFE", 12, 0, 150);
    if (!manual) {
        ppDBDocumentoDescricao = descricao;
        ppDBcpfEmitente = emitente;
        ppDBChave = chave;
    }
    documentos->BeforePrint = [this, descricao, emitente, chave](TRpBand*, bool&) {
        // A null key and an empty one both count as a paper invoice. Series 1 with number 4521 and
        // no key prints "NF" and "1/4521" with RETIRADA_CNPJ; with a key the line prints "NFe" and
        // the key followed by its digits 26 to 34.
        const bool papel = Q_DocDacte->FieldByName(QStringLiteral("NFE_CHAVE_ACESSO")).IsNull()
                           || Q_DocDacte->FieldByName(QStringLiteral("NFE_CHAVE_ACESSO")).AsString().isEmpty();
        // All three fields are set on every line, in both directions, because a field switched off
        // for one document would otherwise stay off for the next.
        descricao->Enabled = papel;
        emitente->Enabled = papel;
        chave->Enabled = !papel;
    };
    // The last line is always TARIFA, even for a CT-e without cargo, where it shows 0. With
    // components totalling 500, a cargo of 25000 in unit '01' gives 500 / 25 = 20 and one of 10 in
    // unit '02' gives 500 / 10 = 50, so the line shows 70.
    TRpSubDetail* servicos = SecaoDacte(*r, Q_ServicoDacte, "ppDetailServicos", QStringLiteral("COMPONENTES DO VALOR DA PRESTAÇÃO"));
    RpCampo(servicos, "NOME", 0, 0, 80);
    RpCampo(servicos, "VALOR", 80, 0, 30, kRpFormatoValor);
    // The descending order on TIPO_RODADO puts code '00', the trailers, after the towing vehicles.
    // Code '03' prints as "Tração" and "Cavalo Mecânico"; a code outside '00' to '06' still prints
    // as "Tração" but with an empty RODADO.
    TRpSubDetail* veiculos = SecaoDacte(*r, Q_DacteTransportador, "ppDetailVeiculos", QStringLiteral("VEÍCULOS"));
    RpCampo(veiculos, "TIPO", 0, 0, 25);
    RpCampo(veiculos, "RODADO", 25, 0, 40);
    RpCampo(veiculos, "PLACA", 65, 0, 25);
    RpCampo(veiculos, "UF", 90, 0, 10);
    RpCampo(veiculos, "RNTRC", 100, 0, 30);
    RpRodapeMemo(cabecalho, QStringLiteral("OBSERVAÇÕES"), "OBSERVACOES_GERAIS", 20);
    // Every preparation counts its pages from the first: a preview prepared again
    // (a regenerated page) starts at "1/1" once more.
    r->BeforePrint = [this, logo](TRpReport*, bool&) {
        // This runs before the first header adds its 1. Without it, preparing a run of three CT-e
        // again would start at "1/4".
        contadorPaginaDacte = 0;
        LogotipoUmaVez(logo);
    };
    return r;
}
// The caller first puts the CT-e ids in NORVA.CLAUSULA_IN, under key 5 for the DACTE or 25 for the
// receipt, then calls this with the matching flag and shows the matching report only on true.
// False means that no CT-e was found, and the counter is then left as it was.
bool TDacteConferenciaCTe::AbreConferencia(bool manual)
{
    // The query turns 1 into key 25 and anything else into key 5. It stays open afterwards, as the
    // report reads its rows directly.
    ReabreConsulta(*Q_DacteConferencia, {{"manual", Variant(manual ? 1 : 0)}});
    if (Q_DacteConferencia->IsEmpty()) return false;
    contadorPaginaDacte = 0;
    return true;
}
