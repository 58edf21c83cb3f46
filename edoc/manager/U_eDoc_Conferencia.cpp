// The conference reports of the manager screen: the DANFE for checking (`Relatorio`) of
// the NF-e that the manager does not print (typed, or cancelled with the company's
// stripe), and its NFS-e twin (`RelatorioNFSe`). Both read the documents under key 5 of
// NORVA.CLAUSULA_IN, one page group per document, with its instalments and items.
#include "edoc/manager/U_eDoc.h"
#include "framework/dialogs/U_Preview.h"
#include "platform/db/Query.h"
#include "platform/report/PPReport.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {

const QString kBaseConferencia = QStringLiteral("Data_Base");

// The documents under key 5 with the header of the conference form.
const QStringList kSqlConferenciaDocumentos{
    QStringLiteral("SELECT NF.ID_NOTA_FISCAL, NF.NUMERO_DOCUMENTO, NF.SERIE, NF.SITUACAO, NF.TIPO_DOCUMENTO, NF.DATA_EMISSAO,"),
    QStringLiteral("       NF.DATA_SAIDA_ENTRADA, NF.CHAVE_ACESSO, NF.NATUREZA_OPERACAO, E.RAZAO_SOCIAL EMITENTE,"),
    QStringLiteral("       NORVA.FORMATA_CNPJ(V.CNPJ_EMIT) CNPJ_EMITENTE, NF.NOME_DEST, NORVA.FORMATA_CNPJ(NF.CPF_CNPJ_DEST) CNPJ_DEST,"),
    QStringLiteral("       NF.ENDERECO_DEST || ', ' || NF.NUMERO_ENDERECO_DEST ENDERECO_DEST, NF.BAIRRO_DEST, NF.CIDADE_DEST, NF.UF_DEST,"),
    QStringLiteral("       NF.CEP_DEST, NF.INSCRICAO_ESTADUAL_DEST, NF.VALOR_BASE_ICMS, NF.VALOR_ICMS, NF.VALOR_ICMS_ST, NF.VALOR_PRODUTOS,"),
    QStringLiteral("       NF.VALOR_FRETE, NF.VALOR_SEGURO, NF.VALOR_DESCONTO, NF.VALOR_IPI, NF.VALOR_OUTRAS_DESPESAS, NF.VALOR_TOTAL,"),
    QStringLiteral("       DECODE(NF.MODALIDADE_FRETE, 0, '1-Emitente', 1, '2-Destinatario', ' ') FRETE, T.RAZAO_SOCIAL TRANSPORTADORA,"),
    QStringLiteral("       NF.PLACA, NF.UF_PLACA, NF.PESO_BRUTO, NF.OBSERVACOES"),
    QStringLiteral("  FROM NORVA_NFE.NOTA_FISCAL NF, NORVA_NFE.VW_NFE2 V, NORVA_FIS.EMPRESA E, NORVA_VEN.TRANSPORTADORA T, NORVA.CLAUSULA_IN CI"),
    QStringLiteral(" WHERE CI.CHAVE = 5 AND NF.ID_NOTA_FISCAL = CI.NUMERO"),
    QStringLiteral("   AND V.ID_NOTA_FISCAL(+) = NF.ID_NOTA_FISCAL AND E.CODIGO_EMPRESA = NF.CODIGO_EMPRESA"),
    QStringLiteral("   AND T.SEQUENCIAL_TRANSPORTADORA(+) = NF.SEQUENCIAL_TRANSPORTADORA"),
    QStringLiteral(" ORDER BY NF.NUMERO_DOCUMENTO"),
};


// The company's logo is read once per run; a logo that cannot be read leaves the image
// empty and the form prints all the same.
void LogoUmaVez(TppReport& r, TRpImage* logo)
{
    r.BeforePrint = [logo](TRpReport*, bool&) {
        if (!logo->Enabled || logo->Tag != 0) return;
        logo->Tag = 1;
        try {
            logo->Picture = LogotipoEmpresa();
        } catch (const std::exception&) {
        }
    };
}

struct TColunaConferencia {
    const char* titulo;
    const char* coluna;
    double largura;
    bool numero;
};

// The item lines of a conference form: a header of column titles and one line per item.
void ItensConferencia(TppReport& r, TQuery* itens, const QString& titulo, std::initializer_list<TColunaConferencia> colunas)
{
    TRpSubDetail* linhas = r.AddSubDetail();
    linhas->Name = QStringLiteral("ppDetailItens");
    linhas->SetDataSet(itens);
    linhas->Height = 4;
    TRpBand* cabecalho = r.AddBand(rbChild);
    linhas->HeaderBand = cabecalho;
    cabecalho->Height = 9;
    RpRotulo(cabecalho, titulo, 0, 0.5, 120, true);
    double x = 0;
    for (const TColunaConferencia& c : colunas) {
        RpRotulo(cabecalho, QString::fromUtf8(c.titulo), x, 5, c.largura - 0.5, true);
        auto* t = RpCampo(linhas, c.coluna, x, 0, c.largura - 0.5);
        if (c.numero) t->Alignment = taRightJustify;
        x += c.largura;
    }
}

// The instalments of a conference form, one line each.
void FaturasConferencia(TppReport& r, TQuery* faturas)
{
    TRpSubDetail* linhas = r.AddSubDetail();
    linhas->Name = QStringLiteral("ppDetailFatura");
    linhas->SetDataSet(faturas);
    linhas->Height = 4;
    TRpBand* cabecalho = r.AddBand(rbChild);
    linhas->HeaderBand = cabecalho;
    cabecalho->Height = 9;
    RpRotulo(cabecalho, QStringLiteral("FATURA / DUPLICATAS"), 0, 0.5, 80, true);
    RpRotulo(cabecalho, QStringLiteral("Número"), 0, 5, 40, true);
    RpRotulo(cabecalho, QStringLiteral("Vencimento"), 40, 5, 30, true);
    RpRotulo(cabecalho, QStringLiteral("Valor"), 70, 5, 30, true)->Alignment = taRightJustify;
    RpCampo(linhas, "NDUP", 0, 0, 40);
    RpCampo(linhas, "DATA_VENCIMENTO", 40, 0, 30)->DisplayFormat = QStringLiteral("dd/mm/yyyy");
    RpCampo(linhas, "VDUP", 70, 0, 30, kRpFormatoValor);
}

} // namespace

void TF_eDoc::CriaRelatoriosConferencia()
{
    Q_DanfeConferencia = new TQuery(this, kBaseConferencia);
    Q_DanfeConferencia->Name(QStringLiteral("Q_DanfeConferencia"));
    Q_DanfeConferencia->SQL.Assign(kSqlConferenciaDocumentos);
    Q_DanfeConferenciaNFSe = new TQuery(this, kBaseConferencia);
    Q_DanfeConferenciaNFSe->Name(QStringLiteral("Q_DanfeConferenciaNFSe"));
    Q_DanfeConferenciaNFSe->SQL.Assign(kSqlConferenciaDocumentos);
    Relatorio = MontaRelatorioConferencia(QStringLiteral("Relatorio"), Q_DanfeConferencia, false);
    RelatorioNFSe = MontaRelatorioConferencia(QStringLiteral("RelatorioNFSe"), Q_DanfeConferenciaNFSe, true);
}

// One form for both kinds: the issuer with its logo and the three title lines, the
// recipient, the taxes and the carrier in the document's group header, then the
// instalments and the items, and the additional data at the group's foot.
TppReport* TF_eDoc::MontaRelatorioConferencia(const QString& nome, TQuery* documentos, bool servico)
{
    auto* r = new TppReport(this);
    r->Name(nome);
    r->Page.TopMargin = r->Page.BottomMargin = r->Page.LeftMargin = r->Page.RightMargin = 8;
    r->SetDataSet(documentos);
    r->PrintIfEmpty = false;
    r->ShowPrintDialog = false;
    TRpGroupBand* grupo = r->AddGroup(QStringLiteral("ID_NOTA_FISCAL"), true);
    grupo->Name = QStringLiteral("ppGroupHeaderDocumento");
    grupo->ResetPageNo = true;
    grupo->Height = 78;
    auto* logo = grupo->Create<TRpImage>(0, 0, 30, 20);
    logo->Name = servico ? QStringLiteral("ppImage5") : QStringLiteral("ppImageRelatorio");
    logo->KeepAspect = true;
    RpCampo(grupo, "EMITENTE", 32, 1, 90)->Font.Bold = true;
    RpRotulo(grupo, QStringLiteral("CNPJ:"), 32, 6, 10);
    RpCampo(grupo, "CNPJ_EMITENTE", 42, 6, 50);
    RpRotulo(grupo, servico ? QStringLiteral("RPS Nº") : QStringLiteral("Nº"), 32, 11, 12);
    RpCampo(grupo, "NUMERO_DOCUMENTO", 44, 11, 25);
    RpRotulo(grupo, QStringLiteral("Série"), 70, 11, 10);
    RpCampo(grupo, "SERIE", 80, 11, 12);
    if (!servico) {
        RpRotulo(grupo, QStringLiteral("Saída: 1"), 32, 16, 18);
        RpRotulo(grupo, QStringLiteral("Entrada: 2"), 50, 16, 18);
        RpCampo(grupo, "TIPO_DOCUMENTO", 70, 16, 8);
    }
    // The three title lines: "Documento", "para", "Conferência" (or " ", "Cancelado").
    TRpLabel** titulos[] = {&ppLabelTituloDocumento, &ppLabelTituloPara, &ppLabelTituloConferencia};
    const QString textos[] = {QStringLiteral("Documento"), QStringLiteral("para"), QStringLiteral("Conferência")};
    for (int i = 0; i < 3; ++i) {
        TRpLabel* l = RpRotulo(grupo, textos[i], 130, 1 + i * 6, 64, true);
        l->Font.Size = 12;
        l->Alignment = taCenter;
        l->Name = QStringLiteral("ppLabelTitulo%1").arg(i + 1);
        if (!servico) *titulos[i] = l;
    }
    RpCaixa(grupo, QStringLiteral("Natureza da Operação"), "NATUREZA_OPERACAO", 0, 21, 100);
    RpCaixa(grupo, QStringLiteral("Chave de Acesso"), "CHAVE_ACESSO", 100, 21, 94);
    RpRotulo(grupo, servico ? QStringLiteral("TOMADOR DO SERVIÇO") : QStringLiteral("DESTINATÁRIO / REMETENTE"), 0, 30, 100, true);
    RpCaixa(grupo, QStringLiteral("Nome / Razão Social"), "NOME_DEST", 0, 34, 110);
    RpCaixa(grupo, QStringLiteral("CNPJ / CPF"), "CNPJ_DEST", 110, 34, 44);
    RpCaixa(grupo, QStringLiteral("Emissão"), "DATA_EMISSAO", 154, 34, 20);
    RpCaixa(grupo, QStringLiteral("Saída/Entrada"), "DATA_SAIDA_ENTRADA", 174, 34, 20);
    RpCaixa(grupo, QStringLiteral("Endereço"), "ENDERECO_DEST", 0, 42, 80);
    RpCaixa(grupo, QStringLiteral("Bairro"), "BAIRRO_DEST", 80, 42, 40);
    RpCaixa(grupo, QStringLiteral("Município"), "CIDADE_DEST", 120, 42, 44);
    RpCaixa(grupo, QStringLiteral("UF"), "UF_DEST", 164, 42, 10);
    RpCaixa(grupo, QStringLiteral("CEP"), "CEP_DEST", 174, 42, 20);
    RpRotulo(grupo, QStringLiteral("CÁLCULO DO IMPOSTO"), 0, 51, 100, true);
    struct TTotal {
        const char* titulo;
        const char* coluna;
    };
    const TTotal totais[] = {{"Base ICMS", "VALOR_BASE_ICMS"}, {"Valor ICMS", "VALOR_ICMS"}, {"ICMS ST", "VALOR_ICMS_ST"},
                             {"Produtos", "VALOR_PRODUTOS"},   {"Frete", "VALOR_FRETE"},     {"Seguro", "VALOR_SEGURO"},
                             {"Desconto", "VALOR_DESCONTO"},   {"IPI", "VALOR_IPI"},          {"Outras", "VALOR_OUTRAS_DESPESAS"},
                             {"Total da Nota", "VALOR_TOTAL"}};
    double x = 0;
    for (const TTotal& t : totais) {
        RpCaixa(grupo, QString::fromUtf8(t.titulo), t.coluna, x, 55, 19.4, kRpFormatoValor);
        x += 19.4;
    }
    RpRotulo(grupo, QStringLiteral("TRANSPORTADOR / VOLUMES"), 0, 64, 100, true);
    RpCaixa(grupo, QStringLiteral("Razão Social"), "TRANSPORTADORA", 0, 68, 90);
    RpCaixa(grupo, QStringLiteral("Frete por conta"), "FRETE", 90, 68, 30);
    RpCaixa(grupo, QStringLiteral("Placa"), "PLACA", 120, 68, 24);
    RpCaixa(grupo, QStringLiteral("UF"), "UF_PLACA", 144, 68, 10);
    RpCaixa(grupo, QStringLiteral("Peso Bruto"), "PESO_BRUTO", 154, 68, 40);
    // Each document's instalments are read in its group header and its items in its
    // detail band, so the lines under it are its own.
    grupo->BeforePrint = [this, documentos](TRpBand*, bool&) {
        ReabreConsulta(*Q_DanfeConferenciaFatura, {{"ID_NOTA_FISCAL", documentos->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsVariant()}});
    };
    TRpBand* detalhe = r->AddDetailBand();
    detalhe->Height = 0;
    detalhe->BeforePrint = [this, documentos](TRpBand*, bool&) {
        ReabreConsulta(*Q_DanfeConferenciaItem, {{"ID_NOTA_FISCAL", documentos->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsVariant()}});
    };
    FaturasConferencia(*r, Q_DanfeConferenciaFatura);
    if (servico)
        ItensConferencia(*r, Q_DanfeConferenciaItem, QStringLiteral("DISCRIMINAÇÃO DOS SERVIÇOS"),
                         {{"Código", "CPROD_I02", 20, false}, {"Descrição", "XPROD_I04", 104, false}, {"Qtde", "QCOM_I10", 20, true},
                          {"Vl. Unit.", "VUNCOM_I10A", 25, true}, {"Vl. Total", "VPROD_I11", 25, true}});
    else
        ItensConferencia(*r, Q_DanfeConferenciaItem, QStringLiteral("DADOS DOS PRODUTOS"),
                         {{"Código", "CPROD_I02", 14, false}, {"Descrição", "XPROD_I04", 42, false}, {"NCM/SH", "NCM_I05", 12, false},
                          {"CST", "TAG_ICMS", 7, false}, {"CFOP", "CFOP_I08", 8, false}, {"Un", "UCOM_I09", 7, false},
                          {"Qtde", "QCOM_I10", 14, true}, {"Vl. Unit.", "VUNCOM_I10A", 14, true}, {"Vl. Total", "VPROD_I11", 14, true},
                          {"BC ICMS", "VBC_N15", 13, true}, {"Vl. ICMS", "VICMS_N17", 12, true}, {"Vl. IPI", "VIPI_O14", 11, true},
                          {"Alíq. ICMS", "PICMS_N16", 13, true}, {"Alíq. IPI", "PIPI_O13", 13, true}});
    TRpBand* rodape = grupo->FooterBand;
    rodape->Height = 24;
    RpRotulo(rodape, QStringLiteral("DADOS ADICIONAIS"), 0, 2, 100, true);
    auto* obs = rodape->Create<TRpDBMemo>(0, 6, 194, 16);
    obs->DataField = QStringLiteral("OBSERVACOES");
    obs->Font.Size = 7;
    obs->Stretch = true;
    LogoUmaVez(*r, logo);
    return r;
}

void TF_eDoc::setarTitulosConferencia(const QString& primeiro, const QString& segundo, const QString& terceiro)
{
    ppLabelTituloDocumento->Caption = primeiro;
    ppLabelTituloPara->Caption = segundo;
    ppLabelTituloConferencia->Caption = terceiro;
}

void TF_eDoc::mostrarRelatorioConferencia(TppReport* relatorio)
{
    relatorio->DeviceType = QStringLiteral("Screen");
    TF_Preview preview(this);
    preview.Execute(relatorio);
}

void TF_eDoc::imprimirRelatorioConferencia(TppReport* relatorio)
{
    relatorio->DeviceType = QStringLiteral("Printer");
    relatorio->Print();
}

// ---------------------------------------------------------------- the CT-e conference reports

namespace {

// The CT-e under key 5 (manual 0) or key 25 (manual 1) with the columns of the printout.
const QStringList kSqlDacteConferencia{
    QStringLiteral("SELECT C.ID_CTE, C.NUMERO_DOCUMENTO, C.SERIE, C.DATA_EMISSAO, C.CHAVE_ACESSO, C.SITUACAO, EM.NOME EMITENTE,"),
    QStringLiteral("       NORVA.FORMATA_CNPJ(EM.CPF_CNPJ) CNPJ_EMITENTE, RE.NOME REMETENTE, DE.NOME DESTINATARIO, TM.NOME TOMADOR,"),
    QStringLiteral("       C.ICMS_BASE_CALCULO, C.ICMS_ALIQUOTA, C.ICMS_ALIQUOTA_REDUCAO, C.ICMS_VALOR, C.VALOR_TOTAL_CARGA,"),
    QStringLiteral("       C.CTESUB_VALOR_DOCUMENTO, C.VALOR_PRESTACAO_SERV_RECEBER, C.VALOR_PRESTACAO_SERVICO_TOTAL VALOR_PREST_SERVICO_TOTAL,"),
    QStringLiteral("       C.OBSERVACOES_GERAIS"),
    QStringLiteral("  FROM NORVA_FIS.CTE C, NORVA_VEN.ENTIDADE EM, NORVA_VEN.ENTIDADE RE, NORVA_VEN.ENTIDADE DE, NORVA_VEN.ENTIDADE TM,"),
    QStringLiteral("       NORVA.CLAUSULA_IN CI"),
    QStringLiteral(" WHERE CI.CHAVE = DECODE(:manual, 1, 25, 5) AND C.ID_CTE = CI.NUMERO"),
    QStringLiteral("   AND EM.ID_ENTIDADE(+) = C.EMITENTE_ID_ENTIDADE AND RE.ID_ENTIDADE(+) = C.REMETENTE_ID_ENTIDADE"),
    QStringLiteral("   AND DE.ID_ENTIDADE(+) = C.DESTINATARIO_ID_ENTIDADE"),
    QStringLiteral("   AND TM.ID_ENTIDADE(+) = DECODE(C.TOMADOR_PAPEL, 0, C.REMETENTE_ID_ENTIDADE, 1, C.EXPEDIDOR_ID_ENTIDADE,"),
    QStringLiteral("       2, C.RECEBEDOR_ID_ENTIDADE, 3, C.DESTINATARIO_ID_ENTIDADE, 4, C.TOMADOR_ID_ENTIDADE)"),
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

TQuery* ConsultaDacte(TComponent* dono, const char* nome, const QStringList& sql)
{
    auto* q = new TQuery(dono, kBaseConferencia);
    q->Name(QString::fromLatin1(nome));
    q->SQL.Assign(sql);
    return q;
}

} // namespace

void TF_eDoc::CriaRelatoriosDacte()
{
    Q_DacteConferencia = ConsultaDacte(this, "Q_DacteConferencia", kSqlDacteConferencia);
    Q_DocDacte = ConsultaDacte(this, "Q_DocDacte", kSqlDocDacte);
    Q_ServicoDacte = ConsultaDacte(this, "Q_ServicoDacte", kSqlServicoDacte);
    Q_DacteTransportador = ConsultaDacte(this, "Q_DacteTransportador", kSqlDacteTransportador);
    // The values of the printout show with two decimals.
    Q_DacteConferencia->AfterOpen = [](TDataSet* ds) {
        for (const char* c : {"ICMS_BASE_CALCULO", "ICMS_ALIQUOTA", "ICMS_ALIQUOTA_REDUCAO", "ICMS_VALOR", "VALOR_TOTAL_CARGA", "CTESUB_VALOR_DOCUMENTO",
                              "VALOR_PRESTACAO_SERV_RECEBER", "VALOR_PREST_SERVICO_TOTAL"})
            if (TField* f = ds->FindField(QString::fromLatin1(c))) f->DisplayFormat(QString::fromLatin1(kRpFormatoValor));
    };
    DacteConferencia = MontaRelatorioDacte(false);
    ppRCT = MontaRelatorioDacte(true);
}

// One layout for both: each CT-e on its own page headed by the issuer and logo, its
// parties and values, then its documents, service components and vehicles.
TppReport* TF_eDoc::MontaRelatorioDacte(bool manual)
{
    auto* r = new TppReport(this);
    r->Name(manual ? QStringLiteral("ppRCT") : QStringLiteral("DacteConferencia"));
    r->Page.TopMargin = r->Page.BottomMargin = r->Page.LeftMargin = r->Page.RightMargin = 8;
    r->SetDataSet(Q_DacteConferencia);
    r->PrintIfEmpty = false;
    r->ShowPrintDialog = false;
    TRpGroupBand* cabecalho = r->AddGroup(QStringLiteral("ID_CTE"), true);
    cabecalho->Name = manual ? QStringLiteral("ppHeaderBand7") : QStringLiteral("ppHeaderBand1");
    cabecalho->Height = 62;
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
    TRpLabel* pagina = RpRotulo(cabecalho, QStringLiteral("1/1"), 170, 11, 24);
    pagina->Name = QStringLiteral("ppLabelPagina");
    pagina->Alignment = taRightJustify;
    RpCaixa(cabecalho, QStringLiteral("Chave de Acesso"), "CHAVE_ACESSO", 0, 21, 130);
    RpCaixa(cabecalho, QStringLiteral("Emissão"), "DATA_EMISSAO", 130, 21, 64);
    RpCaixa(cabecalho, QStringLiteral("Remetente"), "REMETENTE", 0, 30, 97);
    RpCaixa(cabecalho, QStringLiteral("Destinatário"), "DESTINATARIO", 97, 30, 97);
    RpCaixa(cabecalho, QStringLiteral("Tomador do Serviço"), "TOMADOR", 0, 39, 194);
    struct TValor {
        const char* titulo;
        const char* coluna;
    };
    const TValor valores[] = {{"Base ICMS", "ICMS_BASE_CALCULO"},      {"Alíq. ICMS", "ICMS_ALIQUOTA"},
                              {"Red. BC", "ICMS_ALIQUOTA_REDUCAO"},    {"Valor ICMS", "ICMS_VALOR"},
                              {"Valor da Carga", "VALOR_TOTAL_CARGA"}, {"Doc. Substituído", "CTESUB_VALOR_DOCUMENTO"},
                              {"A Receber", "VALOR_PRESTACAO_SERV_RECEBER"}, {"Total do Serviço", "VALOR_PREST_SERVICO_TOTAL"}};
    double x = 0;
    for (const TValor& v : valores) {
        RpCaixa(cabecalho, QString::fromUtf8(v.titulo), v.coluna, x, 49, 24.25);
        x += 24.25;
    }
    if (!manual) {
        ppImageDacte = logo;
        ppLabelPagina = pagina;
    }
    // Each CT-e's documents and services are read in its header, which also counts the
    // pages of the run: "1/1", "1/2", "1/3".
    cabecalho->BeforePrint = [this, pagina](TRpBand*, bool&) {
        const Variant id = Q_DacteConferencia->FieldByName(QStringLiteral("ID_CTE")).AsVariant();
        ReabreConsulta(*Q_DocDacte, {{"ID_CTE", id}});
        ReabreConsulta(*Q_ServicoDacte, {{"ID_CTE", id}});
        ++contadorPaginaDacte;
        pagina->Caption = QStringLiteral("1/") + QString::number(contadorPaginaDacte);
    };
    TRpBand* detalhe = r->AddDetailBand();
    detalhe->Name = manual ? QStringLiteral("ppDetailBand16") : QStringLiteral("ppDetailBand6");
    detalhe->Height = 0;
    detalhe->BeforePrint = [this](TRpBand*, bool&) {
        ReabreConsulta(*Q_DacteTransportador, {{"ID_CTE", Q_DacteConferencia->FieldByName(QStringLiteral("ID_CTE")).AsVariant()}});
    };
    // The documents: a paper invoice by its description and issuer, an NF-e by its key.
    TRpSubDetail* documentos = SecaoDacte(*r, Q_DocDacte, "ppDetailDocumentos", QStringLiteral("DOCUMENTOS ORIGINÁRIOS"));
    RpCampo(documentos, "TP_DOC", 0, 0, 12);
    TRpDBText* descricao = RpCampo(documentos, "DESC_NF", 12, 0, 60);
    TRpDBText* emitente = RpCampo(documentos, "RETIRADA_CNPJ", 72, 0, 50);
    TRpDBText* chave = RpCampo(documentos, "DESC_DOC_NFE", 12, 0, 150);
    if (!manual) {
        ppDBDocumentoDescricao = descricao;
        ppDBcpfEmitente = emitente;
        ppDBChave = chave;
    }
    documentos->BeforePrint = [this, descricao, emitente, chave](TRpBand*, bool&) {
        const bool papel = Q_DocDacte->FieldByName(QStringLiteral("NFE_CHAVE_ACESSO")).IsNull()
                           || Q_DocDacte->FieldByName(QStringLiteral("NFE_CHAVE_ACESSO")).AsString().isEmpty();
        descricao->Enabled = papel;
        emitente->Enabled = papel;
        chave->Enabled = !papel;
    };
    TRpSubDetail* servicos = SecaoDacte(*r, Q_ServicoDacte, "ppDetailServicos", QStringLiteral("COMPONENTES DO VALOR DA PRESTAÇÃO"));
    RpCampo(servicos, "NOME", 0, 0, 80);
    RpCampo(servicos, "VALOR", 80, 0, 30, kRpFormatoValor);
    TRpSubDetail* veiculos = SecaoDacte(*r, Q_DacteTransportador, "ppDetailVeiculos", QStringLiteral("VEÍCULOS"));
    RpCampo(veiculos, "TIPO", 0, 0, 25);
    RpCampo(veiculos, "RODADO", 25, 0, 40);
    RpCampo(veiculos, "PLACA", 65, 0, 25);
    RpCampo(veiculos, "UF", 90, 0, 10);
    RpCampo(veiculos, "RNTRC", 100, 0, 30);
    TRpBand* rodape = cabecalho->FooterBand;
    rodape->Height = 20;
    RpRotulo(rodape, QStringLiteral("OBSERVAÇÕES"), 0, 2, 100, true);
    auto* obs = rodape->Create<TRpDBMemo>(0, 6, 194, 12);
    obs->DataField = QStringLiteral("OBSERVACOES_GERAIS");
    obs->Font.Size = 7;
    obs->Stretch = true;
    LogoUmaVez(*r, logo);
    // Every preparation counts its pages from the first: a preview prepared again
    // (a regenerated page) starts at "1/1" once more.
    auto logoAntes = r->BeforePrint;
    r->BeforePrint = [this, logoAntes](TRpReport* rel, bool& imprime) {
        contadorPaginaDacte = 0;
        logoAntes(rel, imprime);
    };
    return r;
}
