// The conference reports of the manager screen: the DANFE for checking (`Relatorio`) of
// the NF-e that the manager does not print (typed, or cancelled with the company's
// stripe), and its NFS-e twin (`RelatorioNFSe`). Both read the documents under key 5 of
// NORVA.CLAUSULA_IN, one page group per document, with its instalments and items.
#include "edoc/common/U_eDocConferenciaNFe.h"
#include "edoc/manager/U_eDoc.h"
#include "framework/dialogs/U_Preview.h"
#include "platform/db/Query.h"
#include "platform/report/PPReport.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_Listagem.h"

namespace {

// The documents under key 5 with the header of the conference form.
const QStringList kSqlConferenciaDocumentos{
    QStringLiteral("SELECT NF.ID_NOTA_FISCAL, NF.NUMERO_DOCUMENTO, NF.SERIE, NF.SITUACAO, NF.TIPO_DOCUMENTO, NF.DATA_EMISSAO,"),
    QStringLiteral("       NF.DATA_SAIDA_ENTRADA, NF.CHAVE_ACESSO, NF.NATUREZA_OPERACAO, E.RAZAO_SOCIAL EMITENTE,"),
    QStringLiteral("       NORVA.FORMATA_CNPJ(V.CNPJ_EMIT) CNPJ_EMITENTE, NF.NOME_DEST, NORVA.FORMATA_CNPJ(NF.CNPJ_CPF_DEST) CNPJ_DEST,"),
    QStringLiteral("       NF.LOGRADOURO_DEST || ', ' || NF.NUMERO_DEST ENDERECO_DEST, NF.BAIRRO_DEST, NF.MUNICIPIO_DEST CIDADE_DEST, NF.UF_DEST,"),
    QStringLiteral("       NF.CEP_DEST, NF.INSCRICAO_ESTADUAL_DEST, NF.BASE_ICMS, NF.VALOR_ICMS, NF.VALOR_ICMS_ST, NF.VALOR_PRODUTOS,"),
    QStringLiteral("       NF.VALOR_FRETE, NF.VALOR_SEGURO, NF.VALOR_DESCONTO, NF.VALOR_IPI, NF.DESPESAS_ACESSORIAS, NF.VALOR_TOTAL,"),
    QStringLiteral("       DECODE(NF.CODIGO_MODALIDADE_FRETE, 0, '1-Emitente', 1, '2-Destinatario', ' ') FRETE, T.RAZAO_SOCIAL TRANSPORTADORA,"),
    QStringLiteral("       NF.PLACA, NF.UF_PLACA, NF.PESO_BRUTO, NF.OBSERVACOES"),
    QStringLiteral("  FROM NORVA_NFE.NOTA_FISCAL NF, NORVA_NFE.VW_NFE2 V, NORVA_FIS.EMPRESA E, NORVA_VEN.TRANSPORTADORA T, NORVA.CLAUSULA_IN CI"),
    QStringLiteral(" WHERE CI.CHAVE = 5 AND NF.ID_NOTA_FISCAL = CI.NUMERO"),
    QStringLiteral("   AND V.ID_NOTA_FISCAL(+) = NF.ID_NOTA_FISCAL AND E.CODIGO_EMPRESA = NF.CODIGO_EMPRESA"),
    QStringLiteral("   AND T.SEQUENCIAL_TRANSPORTADORA(+) = NF.SEQUENCIAL_TRANSPORTADORA"),
    QStringLiteral(" ORDER BY NF.NUMERO_DOCUMENTO"),
};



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
    Q_DanfeConferencia = NovaConsultaNomeada(this, QStringLiteral("Q_DanfeConferencia"), kSqlConferenciaDocumentos);
    Q_DanfeConferenciaNFSe = NovaConsultaNomeada(this, QStringLiteral("Q_DanfeConferenciaNFSe"), kSqlConferenciaDocumentos);
    Relatorio = MontaRelatorioConferencia(QStringLiteral("Relatorio"), Q_DanfeConferencia, false);
    RelatorioNFSe = MontaRelatorioConferencia(QStringLiteral("RelatorioNFSe"), Q_DanfeConferenciaNFSe, true);
}

// One form for both kinds: the issuer with its logo and the three title lines, the
// recipient, the taxes and the carrier in the document's group header, then the
// instalments and the items, and the additional data at the group's foot.
TppReport* TF_eDoc::MontaRelatorioConferencia(const QString& nome, TQuery* documentos, bool servico)
{
    const TConferenciaNFe c = NovaConferenciaNFe(this, nome, documentos, QStringLiteral("ppGroupHeaderDocumento"), servico);
    TppReport* r = c.relatorio;
    TRpGroupBand* grupo = c.grupo;
    TRpImage* logo = c.logo;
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
    TitulosConferenciaNFe(grupo, {&ppLabelTituloDocumento, &ppLabelTituloPara, &ppLabelTituloConferencia}, servico, true);
    RpCaixa(grupo, QStringLiteral("Natureza da Operação"), "NATUREZA_OPERACAO", 0, 21, 100);
    RpCaixa(grupo, QStringLiteral("Chave de Acesso"), "CHAVE_ACESSO", 100, 21, 94);
    CaixasDestinatarioConferenciaNFe(grupo, servico);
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
    RpRodapeMemo(grupo, QStringLiteral("DADOS ADICIONAIS"), "OBSERVACOES", 24);
    r->BeforePrint = [logo](TRpReport*, bool&) { LogotipoUmaVez(logo); };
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

// The reports are the component both screens share (edoc/common/U_DacteConferenciaCTe);
// this screen keeps its member names on the component's queries and reports.
void TF_eDoc::CriaRelatoriosDacte()
{
    dacte = std::make_unique<TDacteConferenciaCTe>(this, contadorPaginaDacte);
    Q_DacteConferencia = dacte->Q_DacteConferencia;
    Q_DocDacte = dacte->Q_DocDacte;
    Q_ServicoDacte = dacte->Q_ServicoDacte;
    Q_DacteTransportador = dacte->Q_DacteTransportador;
    DacteConferencia = dacte->DacteConferencia;
    ppRCT = dacte->ppRCT;
    ppImageDacte = dacte->ppImageDacte;
    ppLabelPagina = dacte->ppLabelPagina;
    ppDBDocumentoDescricao = dacte->ppDBDocumentoDescricao;
    ppDBcpfEmitente = dacte->ppDBcpfEmitente;
    ppDBChave = dacte->ppDBChave;
}
