/*
 * Turns a configured edition name into printer settings, builds the form's Oracle statements and
 * reads the installation's texts. A name goes through PaginaGuiaTransito or
 * PaginaCertificadoSanitario, which search a fixed table and fall back to a default row. That row
 * then goes to AplicaPaginaCertificado together with the edible result, so the order is look-up,
 * edible check where the row asks for it, then page set-up. The tables are built on first use and
 * do not change afterwards.
 */
#include "printing/certificado/RegrasCertificado.h"
#include "platform/print/RDprint.h"
#include "shell/ModuleSettings.h"
#include "shell/routines/U_NORVA_BD.h"
#include <vector>

namespace {

// The names in nomes are alternative spellings of one edition; any of them finds the same page.
struct TLinhaTabelaCertificado {
    QStringList nomes;
    TPaginaCertificado pagina;
};

// An argument left out stays nullopt, and AplicaValores then leaves that printer setting
// untouched: Valores(51) sets the line count alone.
TValoresPaginaCertificado Valores(int linhas, std::optional<int> colunas = {}, std::optional<TLPP> lpp = {},
                                  std::optional<TFonteTamanho> fonte = {})
{
    return {linhas, colunas, lpp, fonte};
}

// Marks the row as found by name and asks for no edible check. A row that needs the check switches
// it on afterwards, on its own copy.
TPaginaCertificado Linha(TValoresPaginaCertificado v) { return {v, false, std::nullopt, true}; }

// The Ostrane and Cruvessa rows answer to the names the module exports as well as to the
// names the tables were written with, so that a configuration naming the export gets the
// page its edition is laid out for.
const std::vector<TLinhaTabelaCertificado>& TabelaGuias()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Procura hands out copies of the page, which keeps callers from altering the table.
    static const std::vector<TLinhaTabelaCertificado> t = [] {
        std::vector<TLinhaTabelaCertificado> r;
        const auto merovin = Linha(Valores(57, 155, Oito, S20cpp));
        r.push_back({{QStringLiteral("ex_impressao_guia_transito_ambreth_quiso")}, Linha(Valores(51, 136))});
        r.push_back({{QStringLiteral("ex_impressao_guia_transito_merovin")}, merovin});
        r.push_back({{QStringLiteral("ex_ImpressaoGuiaTransitoMerovinXalupe")}, merovin});
        r.push_back({{QStringLiteral("ex_impressao_guia_transito_merovin_wendaro")}, merovin});
        r.push_back({{QStringLiteral("ex_impressao_guia_transito_xalupe")}, Linha(Valores(44, 136, Seis, S20cpp))});
        r.push_back({{QStringLiteral("ex_impressao_guia_transito_orquedo")}, Linha(Valores(64, 160, Oito, S17cpp))});
        r.push_back({{QStringLiteral("ex_impressao_guia_transito_helvarde")}, Linha(Valores(51, 136, Seis, S17cpp))});
        r.push_back({{QStringLiteral("ex_ImpressaoGuiaTransitoCruvesa"), QStringLiteral("ex_ImpressaoGuiaTransitoCruvessa")},
                     Linha(Valores(48, 133, Seis, S17cpp))});
        r.push_back({{QStringLiteral("ex_impressao_guia_transito_cel_vino")}, Linha(Valores(64, 133, Oito, S17cpp))});
        r.push_back({{QStringLiteral("ex_impressao_guia_transito_tasquel_mirabol")}, Linha(Valores(48, 136))});
        // A nonzero edible result gives 63 lines of 140 columns at Oito, 0 gives 44 of 136 at
        // Seis. The second page replaces the first one whole and inherits nothing from it, so it
        // has to state its own columns, LPP and font.
        TPaginaCertificado ostrane = Linha(Valores(63, 140, Oito, S17cpp));
        ostrane.verificaComestivel = true;
        ostrane.paginaNaoComestivel = Valores(44, 136, Seis, S17cpp);
        r.push_back({{QStringLiteral("ex_impressao_guia_transito_ost_rane"), QStringLiteral("ex_impressao_guia_transito_avulso_ostrane")}, ostrane});
        // The check is asked for but there is no second page: the guide gets 44 lines whichever
        // result comes back, and the result matters only to layout_comestivel.
        TPaginaCertificado quelbra = Linha(Valores(44, 136, Seis, S17cpp));
        quelbra.verificaComestivel = true;
        r.push_back({{QStringLiteral("ex_impressao_guia_transito_quel_bra")}, quelbra});
        return r;
    }();
    return t;
}

const std::vector<TLinhaTabelaCertificado>& TabelaCertificados()
{
    static const std::vector<TLinhaTabelaCertificado> t = [] {
        std::vector<TLinhaTabelaCertificado> r;
        const auto merovin = Linha(Valores(57, 155, Oito, S20cpp));
        r.push_back({{QStringLiteral("ex_impressao_certificado_sanitario_sabulino")}, Linha(Valores(51))});
        r.push_back({{QStringLiteral("ex_impressao_certificado_sanitario_ambreth_quiso")}, Linha(Valores(51))});
        // These names share one page, so a change to merovin above reaches all of them.
        for (const char* n : {"ex_impressao_certificado_sanitario_merovin", "ex_impressao_certificado_sanitario_polvenca",
                              "ex_impressao_certificado_sanitario_merovin_wendaro", "ex_ImpressaoCertificadoSanitarioMerovinXalupe",
                              "ex_impressao_certificado_sanitario_merovin_colbera"})
            r.push_back({{QString::fromLatin1(n)}, merovin});
        r.push_back({{QStringLiteral("ex_impressao_certificado_sanitario_orquedo")}, Linha(Valores(64, 160, Oito, S17cpp))});
        r.push_back({{QStringLiteral("ex_ImpressaoCertificadoSanitarioCruvesa"), QStringLiteral("ex_impressao_certificado_sanitario_cruvessa")},
                     Linha(Valores(48, 133, Seis, S17cpp))});
        r.push_back({{QStringLiteral("ex_impressao_certificado_sanitario_cel_vino")}, Linha(Valores(64, 133, Oito, S17cpp))});
        r.push_back({{QStringLiteral("ex_impressao_certificado_sanitario_ost_rane"),
                      QStringLiteral("ex_impressao_certificado_sanitario_avulso_ostrane")},
                     Linha(Valores(44, 136, Seis, S17cpp))});
        r.push_back({{QStringLiteral("ex_impressao_certificado_sanitario_quel_bra")}, Linha(Valores(48, 136, Seis, S17cpp))});
        return r;
    }();
    return t;
}

// The first matching row wins, so a name repeated in a later row would never be reached. A name
// that differs in case alone gets outro, and its linhaPropria of false tells the caller that no
// row matched.
TPaginaCertificado Procura(const std::vector<TLinhaTabelaCertificado>& tabela, const QString& nome, TPaginaCertificado outro)
{
    for (const auto& l : tabela)
        if (l.nomes.contains(nome, Qt::CaseSensitive)) return l.pagina;
    return outro;
}

// The line count is written every time, the other settings only when present. A printer object
// used for two editions in turn therefore keeps the first one's columns, LPP or font wherever the
// second states none.
void AplicaValores(TRDprint& rd, const TValoresPaginaCertificado& v)
{
    rd.TamanhoQteLinhas = v.linhas;
    if (v.colunas) rd.TamanhoQteColunas = *v.colunas;
    if (v.lpp) rd.TamanhoQteLPP = *v.lpp;
    if (v.fonte) rd.FonteTamanhoPadrao = *v.fonte;
}

} // namespace

// The spelling has to stay equal to the Xalupe row in TabelaGuias, or the page and the report text
// would answer to different names. It is a QString built at start-up, so static initialisers of
// other units cannot rely on it.
const QString kGuiaTransitoXalupe = QStringLiteral("ex_impressao_guia_transito_xalupe");

TPaginaCertificado PaginaGuiaTransito(const QString& nome)
{
    return Procura(TabelaGuias(), nome, TPaginaCertificado{Valores(44, 136), false, std::nullopt, false});
}

TPaginaCertificado PaginaCertificadoSanitario(const QString& nome)
{
    // Unlike the guide fallback, which also sets 136 columns, this one sets 44 lines and leaves
    // the printer's columns as they are.
    return Procura(TabelaCertificados(), nome, TPaginaCertificado{Valores(44), false, std::nullopt, false});
}

void AplicaPaginaCertificado(TRDprint& rd, const TPaginaCertificado& p, int comestivel)
{
    // The condition groups as "result is 0 and a second page exists". For the Ostrane guide 0
    // gives 44 lines and 1 gives 63; for the Quelbra guide 0 still takes pagina, as there is
    // nothing else to take.
    AplicaValores(rd, comestivel == 0 && p.paginaNaoComestivel ? *p.paginaNaoComestivel : p.pagina);
}

// ---------------------------------------------------------------- statements

QStringList SqlRelatorioCertificado(bool alternativo)
{
    // The inner select groups the items and takes the lowest and highest customer, destination,
    // address and invoice number; the outer one compares each pair. Equal ends give the value
    // itself, different ones "DIVERSOS", or for invoice numbers a range such as "12 a 15".
    QStringList s;
    s << QStringLiteral("SELECT X.*,")
      << QStringLiteral("       DECODE(X.NOTA_INI, X.NOTA_FIM, TO_CHAR(X.NOTA_INI), X.NOTA_INI || ' a ' || X.NOTA_FIM) NOTAS,")
      << QStringLiteral("       DECODE(X.CONSIGNATARIO_INI, X.CONSIGNATARIO_FIM, X.CONSIGNATARIO_INI, 'DIVERSOS') CONSIGNATARIO,")
      << QStringLiteral("       DECODE(X.DESTINO_INI, X.DESTINO_FIM, X.DESTINO_INI, 'DIVERSOS') DESTINO,")
      << QStringLiteral("       DECODE(X.ENDERECO_DESTINO_INI, X.ENDERECO_DESTINO_FIM, X.ENDERECO_DESTINO_INI, 'DIVERSOS') ENDERECO_DESTINO,")
      << QStringLiteral("       CASE WHEN X.PRODUTO IS NULL THEN X.VOLUME1 ELSE X.VOLUME2 END NATUREZA_VOLUME")
      << QStringLiteral("  FROM (SELECT");
    // The same expression must stand in the GROUP BY below under the same condition, or Oracle
    // refuses the statement. An item without a product gives "/" and the SIF, because Oracle joins
    // a null as empty text.
    if (alternativo) s << QStringLiteral("               PRODUTO.CODIGO_PRODUTO || '/' || EMPRESA.SIF CODIGO_PRODUTO_SIF,");
    // The product's certificate description wins over the item's own. VOLUME1 is the item's unit
    // of measure, which the outer CASE shows when the item has no product code; with a code it
    // shows the product's ESPECIE_VOLUME.
    s << QStringLiteral("               NVL(PRODUTO.DESCRICAO_CERTIFICADO, ITEM.DESCRICAO) DESCRICAO,")
      << QStringLiteral("               ITEM.CODIGO_UNIDADE_MEDIDA VOLUME1,")
      << QStringLiteral("               EMPRESA.CIDADE || ' - ' || EMPRESA.UF PONTO_EMBARQUE,")
      << QStringLiteral("               EMPRESA.CIDADE CIDADE,")
      << QStringLiteral("               EMPRESA.ENDERECO ENDERECO_ORIGEM,")
      << QStringLiteral("               EMPRESA.RAZAO_SOCIAL REMETENTE,")
      << QStringLiteral("               NVL(MAX(NOTA.MARCA), ' ') MARCA,")
      << QStringLiteral("               MIN(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_INI,")
      << QStringLiteral("               MAX(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_FIM,")
      << QStringLiteral("               EMPRESA.ESTABELECIMENTO_ORIGEM ESTABELECIMENTO_ORIGEM,")
      << QStringLiteral("               EMPRESA.RAZAO_SOCIAL EMBARCADOR,")
      << QStringLiteral("               MIN(CLIENTE.CIDADE || ' - ' || CLIENTE.UF) DESTINO_INI,")
      << QStringLiteral("               MAX(CLIENTE.CIDADE || ' - ' || CLIENTE.UF) DESTINO_FIM,")
      << QStringLiteral("               MIN(CLIENTE.ENDERECO || ' ' || CLIENTE.NUMERO) ENDERECO_DESTINO_INI,")
      << QStringLiteral("               MAX(CLIENTE.ENDERECO || ' ' || CLIENTE.NUMERO) ENDERECO_DESTINO_FIM,")
      << QStringLiteral("               MIN(NOTA.NOTA_SAIDA) OVER () NOTA_INI,")
      << QStringLiteral("               MAX(NOTA.NOTA_SAIDA) OVER () NOTA_FIM,")
      << QStringLiteral("               SUM(ITEM.QUANTIDADE) QUANTIDADE,")
      << QStringLiteral("               SUM(ITEM.PESO) PESO,");
    // This column and its GROUP BY entry must come and go together, so both hang on alternativo.
    if (!alternativo) s << QStringLiteral("               NOTA.DATA_EMISSAO DATA_EMISSAO,");
    // The windows run over the grouped rows: QUANTIDADE_TOTAL counts rows, not units, and
    // PESO_TOTAL repeats the grand total, so groups weighing 10 and 15 both carry 25. The outer
    // join on PRODUTO keeps items that have no product, which a plain join would drop from the
    // report. Here :NOTA_SAIDA is matched with SEQUENCIAL_NOTA_SAIDA, while kSqlProdutoComestivel
    // matches the same parameter name with the invoice number, so the two need different values
    // bound.
    s << QStringLiteral("               COUNT(*) OVER () QUANTIDADE_TOTAL,")
      << QStringLiteral("               SUM(SUM(ITEM.PESO)) OVER () PESO_TOTAL,")
      << QStringLiteral("               PRODUTO.ESPECIE_VOLUME VOLUME2,")
      << QStringLiteral("               EMPRESA.SIF SIF,")
      << QStringLiteral("               ITEM.CODIGO_PRODUTO PRODUTO,")
      << QStringLiteral("               NOTA.NOTA_SAIDA NOTA_SAIDA")
      << QStringLiteral("          FROM NORVA_MAT.NOTA_SAIDA NOTA, NORVA_FIN.CLIENTE, NORVA_FIS.EMPRESA, NORVA_MAT.ITEM_NOTA_SERVICO ITEM,")
      << QStringLiteral("               NORVA_VEN.PRODUTO")
      << QStringLiteral("         WHERE NOTA.CODIGO_CLIENTE = CLIENTE.CODIGO_CLIENTE")
      << QStringLiteral("           AND NOTA.CODIGO_EMPRESA = EMPRESA.CODIGO_EMPRESA")
      << QStringLiteral("           AND NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA")
      << QStringLiteral("           AND PRODUTO.CODIGO_PRODUTO(+) = ITEM.CODIGO_PRODUTO")
      << QStringLiteral("           AND NOTA.SEQUENCIAL_NOTA_SAIDA = :NOTA_SAIDA")
      << QStringLiteral("           AND NOTA.SITUACAO = 'I'")
      << QStringLiteral("         GROUP BY");
    if (alternativo) s << QStringLiteral("               PRODUTO.CODIGO_PRODUTO || '/' || EMPRESA.SIF,");
    // The item's description is grouped beside the certificate's, so one product entered under two
    // item descriptions stays two lines even when both show the same certificate text.
    s << QStringLiteral("               ITEM.DESCRICAO, PRODUTO.DESCRICAO_CERTIFICADO, ITEM.CODIGO_UNIDADE_MEDIDA,")
      << QStringLiteral("               EMPRESA.CIDADE || ' - ' || EMPRESA.UF, EMPRESA.CIDADE, EMPRESA.ENDERECO, EMPRESA.RAZAO_SOCIAL,")
      << QStringLiteral("               EMPRESA.ESTABELECIMENTO_ORIGEM, PRODUTO.ESPECIE_VOLUME, ITEM.CODIGO_PRODUTO, NOTA.NOTA_SAIDA,")
      << (alternativo ? QStringLiteral("               EMPRESA.SIF) X") : QStringLiteral("               EMPRESA.SIF, NOTA.DATA_EMISSAO) X"))
      << QStringLiteral(" ORDER BY DESCRICAO");
    return s;
}

// The header's extern declaration gives these pointers external linkage; without that include a
// const at this level would be local to the unit and other units would not link.
const char* const kSqlVerificaImprimeDados =
    "SELECT IMPRIME_DADOS_CERTIFICADO, CODIGO_EMPRESA FROM NORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA";

// The defaults (series 1, degrees 0, 3 copies) replace null columns only. A company with no
// PARAMETROS row gives an empty result, not the defaults, and INFORMAR_NUMERO_SIF can still come
// back null.
const char* const kSqlParametroImpressao =
    "SELECT /*PRG 6005*/ NVL(SERIE_CERTIFICADO, 1) SERIE, NVL(GRAUS_CERTIFICADO, 0) GRAUS, NVL(VIAS_CERTIFICADO, 3) VIAS,\n"
    "       INFORMAR_NUMERO_SIF\n"
    "  FROM NORVA_VEN.PARAMETROS\n"
    " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA";

// There is no NVL here, so a company without a SIF gives null.
const char* const kSqlSifEmpresa = "SELECT SIF FROM NORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA";

// By the invoice's number alone: other companies' and series' invoices of that number
// take part in the choice.
const char* const kSqlProdutoComestivel =
    "SELECT /*PRG#8939*/ DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL\n"
    "  FROM NORVA_MAT.NOTA_SAIDA NOTA, NORVA_MAT.ITEM_NOTA_SERVICO ITEM, NORVA_VEN.PRODUTO PROD\n"
    " WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA\n"
    "   AND ITEM.CODIGO_PRODUTO = PROD.CODIGO_PRODUTO\n"
    "   AND NOTA.NOTA_SAIDA = :NOTA_SAIDA";

// ---------------------------------------------------------------- customer texts

QString FirmaCertificado() { return ModuleSettings::Value(QStringLiteral("certificado/Firma"), QString(), "NF_CERTIFICADO_FIRMA"); }
// Nothing is kept between calls: each reader asks ModuleSettings again with its settings key, an
// empty default and its environment variable. A new text needs both names, and the header lists
// them for whoever sets up an installation.
QString SifCertificado() { return ModuleSettings::Value(QStringLiteral("certificado/Sif"), QString(), "NF_CERTIFICADO_SIF"); }
QString FirmaHelvarde() { return ModuleSettings::Value(QStringLiteral("certificado/FirmaHelvarde"), QString(), "NF_CERTIFICADO_FIRMA_HELVARDE"); }
QString SifHelvarde() { return ModuleSettings::Value(QStringLiteral("certificado/SifHelvarde"), QString(), "NF_CERTIFICADO_SIF_HELVARDE"); }
QString FirmaMerovin() { return ModuleSettings::Value(QStringLiteral("certificado/FirmaMerovin"), QString(), "NF_CERTIFICADO_FIRMA_MEROVIN"); }
QString FirmaUlmatra() { return ModuleSettings::Value(QStringLiteral("certificado/FirmaUlmatra"), QString(), "NF_CERTIFICADO_FIRMA_ULMATRA"); }
// When such a text is given to a footer as its registro, an empty value makes LinhaMarca print
// MARCA as stored, blank or not.
QString RegistroCruvessa() { return ModuleSettings::Value(QStringLiteral("certificado/RegistroCruvessa"), QString(), "NF_CERTIFICADO_REGISTRO_CRUVESSA"); }
QString RegistroCelvino() { return ModuleSettings::Value(QStringLiteral("certificado/RegistroCelvino"), QString(), "NF_CERTIFICADO_REGISTRO_CELVINO"); }
QString CidadeFenwulo() { return ModuleSettings::Value(QStringLiteral("certificado/CidadeFenwulo"), QString(), "NF_CERTIFICADO_CIDADE_FENWULO"); }
QString FirmaFenwulo() { return ModuleSettings::Value(QStringLiteral("certificado/FirmaFenwulo"), QString(), "NF_CERTIFICADO_FIRMA_FENWULO"); }
QString FirmaVistrano() { return ModuleSettings::Value(QStringLiteral("certificado/FirmaVistrano"), QString(), "NF_CERTIFICADO_FIRMA_VISTRANO"); }
QString RemetenteFenwuloNorte()
{
    return ModuleSettings::Value(QStringLiteral("certificado/RemetenteFenwuloNorte"), QString(), "NF_CERTIFICADO_REMETENTE_FENWULO_NORTE");
}
QString SifOrquedo() { return ModuleSettings::Value(QStringLiteral("certificado/SifOrquedo"), QString(), "NF_CERTIFICADO_SIF_ORQUEDO"); }

// Works on character codes up to 32, so a no-break space (code 160) stays, whereas
// QString::trimmed would remove it.
QString AparaTextoCertificado(const QString& texto)
{
    // The text kept is the half-open range from inicio to fim. Two blanks, "AB" and a line feed
    // make size 5; inicio stops at 2 and fim at 4, leaving "AB". In a text of blanks inicio
    // reaches fim, the second loop does not run and the result is empty.
    int inicio = 0, fim = int(texto.size());
    while (inicio < fim && texto[inicio] <= QLatin1Char(' ')) ++inicio;
    while (fim > inicio && texto[fim - 1] <= QLatin1Char(' ')) --fim;
    return texto.mid(inicio, fim - inicio);
}

// The comparison heeds case and blanks, so "metodo_c" gives false like any other text.
bool MetodoCCertificado() { return LeConfiguracao(QStringLiteral("calculo_faturamento")).ToString() == QStringLiteral("METODO_C"); }
