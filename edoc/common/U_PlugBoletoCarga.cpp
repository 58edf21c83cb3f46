// The PlugBoleto run of a load shared by both e-document screens (see the header).
#include "edoc/common/U_eDocTransacao.h"
#include "edoc/common/U_PlugBoletoCarga.h"
#include "edoc/common/U_DocumentosCarga.h"
#include "finance/boleto/U_PlugBoleto.h"
#include "finance/boleto/U_eDocImpressaoBoleto.h"
#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Forms.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_SQL.h"
#include <QtCore/QThread>
#include <vector>

// The outgoing invoices of the load lists under key 13 and of their attached load lists.
QStringList SqlNotasPlugBoletoCarga()
{
    // NVL matches an attached list by its master and any other by its own number. With 500 under
    // key 13, list 500 (no master) and list 501 (master 500) both bring their invoices; with only
    // 501 there, list 501 is still compared as 500 and brings none. The sequencial_nota_saida
    // column is what later fills key 9.
    return {
    QStringLiteral("SELECT NS.id_nota_fiscal, NS.sequencial_nota_saida"),
    QStringLiteral("  FROM NORVA_MAT.NOTA_SAIDA NS, NORVA_VEN.ROMANEIO R"),
    QStringLiteral(" WHERE R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO"),
    QStringLiteral("   AND NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) IN"),
    QStringLiteral("       (SELECT CI.NUMERO FROM NORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 13)"),
    };
}

// The titles of the NF-e tab's current invoice.
QStringList SqlNotaSaidaPlugBoletoCarga()
{
    // The join runs through the relationship table, so an invoice without titles gives no rows and
    // key 10 then stays empty.
    return {
    QStringLiteral("SELECT RT.SEQUENCIAL_TITULO_RECEBER"),
    QStringLiteral("  FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, NORVA_MAT.NOTA_SAIDA NS"),
    QStringLiteral(" WHERE NS.ID_NOTA_FISCAL = :ID_NOTA_FISCAL AND RT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA"),
    };
}

// The boleto remark of the account when it uses its own, else of the bank.
QStringList SqlObsBancosPlugBoletoCarga()
{
    // The outer join keeps the bank's row when the account is not found. UTILIZA_OBSERVACAO_BOLETO
    // is then null, DECODE falls to its default and the bank's remark comes out.
    return {
    QStringLiteral("SELECT DECODE(CC.UTILIZA_OBSERVACAO_BOLETO, 1, CC.OBSERVACAO_BOLETO, B.OBSERVACAO_BOLETO) OBSERVACAO_BOLETO"),
    QStringLiteral("  FROM NORVA_FIN.BANCO B, NORVA_FIN.CONTA_CORRENTE CC"),
    QStringLiteral(" WHERE B.CODIGO_BANCO = :BANCO AND CC.SEQUENCIAL_CONTA_CORRENTE(+) = :SEQUENCIAL_CONTA_CORRENTE"),
    };
}

// The titles asked of PlugBoleto (key 12), with their company's CNPJ.
QStringList SqlSolicitaPlugBoletoCarga()
{
    // The ordering matters to SolicitaBoletosPlugBoletoCarga, which hands the first row, and so
    // the lowest title number, to the printing form.
    return {
    QStringLiteral("SELECT TR.SEQUENCIAL_TITULO_RECEBER, TR.VALOR, TR.ID_INTEGRACAO_PLUGBOLETO, E.CGC CNPJ"),
    QStringLiteral("  FROM NORVA_FIN.TITULO_RECEBER TR, NORVA_FIS.EMPRESA E"),
    QStringLiteral(" WHERE TR.SEQUENCIAL_TITULO_RECEBER IN (SELECT CI.NUMERO FROM NORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 12)"),
    QStringLiteral("   AND E.CODIGO_EMPRESA = TR.CODIGO_EMPRESA"),
    QStringLiteral(" ORDER BY TR.SEQUENCIAL_TITULO_RECEBER"),
    };
}

// One row per open title of a boleto species ('CO') to issue, with everything the
// PlugBoleto client reads. CRITERIO-00 keeps the titles under key 10, CRITERIO-01 those
// of the outgoing invoices under key 9; the account is the title's own, else its bank's
// default one.
QStringList SqlParametrosPlugBoletoCarga()
{
    // OPCAO_VALOR 0 takes the title's value, 1 the open value at DATA_BASE, anything else the
    // updated one; 2 also replaces the due date by DATA_BASE. The MIN subqueries pick one order
    // and one invoice for a title related to several. VENCIMENTO_JULIANO is the day of the year
    // plus the last digit of the year: 5 March 2024 gives 065 and 4, so 0654. VALOR_MULTA is a
    // percentage: 1500.00 at 2 gives 30.00. The alias T is needed by the ordering that is appended
    // later.
    return {
        QStringLiteral("SELECT DISTINCT T.* FROM ("),
        QStringLiteral("SELECT TR.SEQUENCIAL_TITULO_RECEBER, TR.DATA_EMISSAO,"),
        QStringLiteral("       DECODE(B.NUMERO_DOCUMENTO_BOLETO, 'P', TO_CHAR(P.NUMERO_PEDIDO), 'N', TO_CHAR(NS.NOTA_SAIDA), TR.NUMERO_TITULO) NUMERO_TITULO,"),
        QStringLiteral("       TR.NUMERO_TITULO_BANCO,"),
        QStringLiteral("       DECODE(:OPCAO_VALOR, 2, :DATA_BASE, DECODE(EC.IMPRESSAO_VENCIMENTO_FAT, 'O', TR.DATA_VENCIMENTO_ORIGINAL, TR.DATA_VENCIMENTO)) DATA_VENCIMENTO,"),
        QStringLiteral("       TO_CHAR(DECODE(EC.IMPRESSAO_VENCIMENTO_FAT, 'O', TR.DATA_VENCIMENTO_ORIGINAL, TR.DATA_VENCIMENTO), 'DDMMYY') DATA_VENCIMENTO_HSBC,"),
        QStringLiteral("       NVL(DECODE(:OPCAO_VALOR, 0, TR.VALOR, 1, NORVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(TR.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE),"),
        QStringLiteral("                  NORVA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(TR.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE)), 0) VALOR,"),
        QStringLiteral("       TR.DESCONTO, TR.DATA_DESCONTO, TR.MORA_DIARIA, TR.CODIGO_EMPRESA_LOCAL EMPRESA_LOCAL,"),
        QStringLiteral("       C.RAZAO_SOCIAL, REPLACE(REPLACE(REPLACE(C.CGC, '.', ''), '/', ''), '-', '') CNPJ_CLIENTE,"),
        QStringLiteral("       NVL(C.ENDERECO_COBRANCA, C.ENDERECO) || ' - ' || NVL(C.BAIRRO_COBRANCA, C.BAIRRO) ENDERECO_BAIRRO_CLIENTE,"),
        QStringLiteral("       'CEP: ' || C.CEP_COBRANCA || ' - ' || C.CIDADE_COBRANCA CEP_CIDADE_CLIENTE,"),
        QStringLiteral("       NVL(EC2.CEP, E.CEP) || ' ' || NVL(EC2.CIDADE, E.CIDADE) || ' ' || NVL(EC2.UF, E.UF) COMPLEMENTO_CEDENTE,"),
        QStringLiteral("       DECODE(C.ENDERECO_COBRANCA, NULL, C.ENDERECO, C.ENDERECO_COBRANCA) ENDERECO,"),
        QStringLiteral("       DECODE(C.ENDERECO_COBRANCA, NULL, C.BAIRRO, C.BAIRRO_COBRANCA) BAIRRO,"),
        QStringLiteral("       NORVA.SO_NUMERO(DECODE(C.ENDERECO_COBRANCA, NULL, C.CEP, C.CEP_COBRANCA)) CEP,"),
        QStringLiteral("       C.TIPO_PESSOA TIPO_INSCRICAO, C.RAZAO_SOCIAL NOME_CLIENTE,"),
        QStringLiteral("       TR.CODIGO_CLIENTE || '/' || TR.CODIGO_REPRESENTANTE CODIGO_CLIENTE_REPRESENTANTE,"),
        QStringLiteral("       DECODE(C.ENDERECO_COBRANCA, NULL, C.UF, C.UF_COBRANCA) UF,"),
        QStringLiteral("       TR.CODIGO_EMPRESA, E.CGC CNPJ, E.RAZAO_SOCIAL NOME_EMPRESA, TR.CODIGO_REPRESENTANTE, TR.CODIGO_CLIENTE,"),
        QStringLiteral("       DECODE(C.ENDERECO_COBRANCA, NULL, C.CIDADE, C.CIDADE_COBRANCA) CIDADE,"),
        QStringLiteral("       EC.VALOR_MINIMO_BOLETO, NVL(EC.NAO_EMITE_BOLETO_FATURAMENTO, 0) NAO_EMITE_BOLETO_FATURAMENTO, EC.TAXA_ADICIONAL,"),
        QStringLiteral("       ' ' INSTRUCAO, ' ' OBSERVACAO_ESPECIE,"),
        QStringLiteral("       DECODE(C.UTILIZA_MORA_DIARIA, 1, C.PERCENTUAL_MORA_DIARIA, EC.PERCENTUAL_MORA_DIARIA) / 100 MORA,"),
        QStringLiteral("       LPAD(TO_CHAR(TR.CODIGO_BANCO), 3, '0') CODIGO_BANCO,"),
        QStringLiteral("       DECODE(TR.SEQ_CONTA_CORRESPONDENTE, NULL, B.LOCAL_PAGAMENTO, BCR.LOCAL_PAGAMENTO) LOCAL_PAGAMENTO,"),
        QStringLiteral("       EC.CARTEIRA, EC.CARTEIRA_IMPRESSAO, CA.ESPECIE_BOLETO, CC.NOME_CEDENTE, CC.IMPRIME_ENDERECO_CEDENTE,"),
        QStringLiteral("       DECODE(CC.IMPRIME_ENDERECO_CEDENTE, 1, EC2.ENDERECO || ',' || EC2.NUMERO || ' - ' || EC2.BAIRRO || ' - ' || EC2.CIDADE"),
        QStringLiteral("              || ' - ' || EC2.UF || ' - CEP: ' || EC2.CEP, E.ENDERECO || ' ' || E.NUMERO || ' ' || E.BAIRRO) ENDERECO_CEDENTE,"),
        QStringLiteral("       CCR.IMPRIME_SACADOR_AVALISTA, CCR.SACADOR_AVALISTA, CC.USO_BANCO_COBRANCA, CC.IMPRIME_DIGITO_VERIFICADOR,"),
        QStringLiteral("       CC.NOSSO_NUMERO_REGRA_PADRAO, CC.ACEITE_COBRANCA,"),
        QStringLiteral("       DECODE(B.TIPO_NUMERACAO_BOLETO, 'B', B.CODIGO_EMPRESA_BANCO, CC.CODIGO_CEDENTE) CODIGO_CEDENTE,"),
        QStringLiteral("       DECODE(B.TIPO_NUMERACAO_BOLETO, 'B', B.DIGITO_EMPRESA_BANCO, CC.DIGITO_CEDENTE) DIGITO_CEDENTE,"),
        QStringLiteral("       CC.CODIGO_EMPRESA_BANCO, CC.IDENTIFICACAO_EMPRESA_COBRANCA, CC.SEQUENCIAL_CONTA_CORRENTE SEQ_CONTA_CORRENTE_DEFAULT,"),
        QStringLiteral("       CC.NUMERO_CONTA CONTA_CORRENTE_DEFAULT, CC.DIGITO DIGITO_CONTA_CORRENTE_DEFAULT, CC.TIPO_CONTA,"),
        QStringLiteral("       NVL(CCB.TIPO_IMPRESSAO_PLUGBOLETO, 0) TIPO_IMPRESSAO_PLUGBOLETO, EC.MULTA,"),
        QStringLiteral("       NS.NOTA_SAIDA, NS.SEQUENCIAL_NOTA_SAIDA, TR.SEQ_CONTA_CORRESPONDENTE, CCR.CODIGO_BANCO BANCO_CORRESPONDENTE,"),
        QStringLiteral("       C.INSTRUCAO COMPLEMENTO, 'Brasil' SacadoEnderecoPais, TR.ID_INTEGRACAO_PLUGBOLETO,"),
        QStringLiteral("       (SELECT NVL(SUM(DECODE(IC.TIPO_MODIFICACAO, 'S', -1, 1)"),
        QStringLiteral("                       * TO_NUMBER(NVL(REPLACE(REPLACE(I.COMPLEMENTO, ' ', ''), ',', '.'), '0'))), 0)"),
        QStringLiteral("          FROM NORVA_FIN.INSTRUCAO_TITULO I, NORVA_FIN.INSTRUCAO_COBRANCA IC"),
        QStringLiteral("         WHERE I.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER AND IC.CODIGO_INSTRUCAO_COBRANCA = I.CODIGO_INSTRUCAO_COBRANCA"),
        QStringLiteral("           AND IC.CAMPO_MODIFICACAO = 'A' AND IC.TIPO_COMPLEMENTO = 'N'"),
        QStringLiteral("           AND NOT EXISTS (SELECT 1 FROM NORVA_FIN.INSTRUCAO_BANCO IB WHERE IB.CODIGO_INSTRUCAO_COBRANCA = IC.CODIGO_INSTRUCAO_COBRANCA"),
        QStringLiteral("                              AND IB.CODIGO_BANCO = TR.CODIGO_BANCO AND IB.NAO_ENVIAR = 1)) DESCONTO_ABATIMENTO,"),
        QStringLiteral("       NVL(EC.TIPO_IDENTIFICADOR_BOLETO, 4) TIPO_IDENTIFICADOR_BOLETO, NVL(EC.COBRANCA_REGISTRADA, 1) COBRANCA_REGISTRADA,"),
        QStringLiteral("       DECODE(TR.CODIGO_BANCO, 756, '001', NORVA_FIN.PARCELA(TR.SEQUENCIAL_TITULO_RECEBER)) PARCELA,"),
        QStringLiteral("       NVL(EC.TIPO_COBRANCA_CARTEIRA, 0) TIPO_COBRANCA_CARTEIRA, CC.UTILIZA_COBREBEMX, TR.ID_ESPECIE_COBRANCA,"),
        QStringLiteral("       E.EMAIL_FINANCEIRO, NVL(CC.CIP, '000') CIP,"),
        QStringLiteral("       DECODE(B.NUMERO_DOCUMENTO_BOLETO, 'P', TO_CHAR(P.NUMERO_PEDIDO), 'N', TO_CHAR(NS.NOTA_SAIDA), TR.NUMERO_TITULO) NUMERO_DOCUMENTO,"),
        QStringLiteral("       ROUND(NVL(TR.VALOR, 0) * NVL(TR.MULTA, 0) / 100, 2) VALOR_MULTA,"),
        QStringLiteral("       NVL(DECODE(TR.SEQ_CONTA_CORRESPONDENTE, NULL, CC.BOLETO_RESPONSABILIDADE, CCR.BOLETO_RESPONSABILIDADE), 'B') BOLETO_RESPONSABILIDADE,"),
        QStringLiteral("       EC.DIAS_PROTESTO, CA.CODIGO_PROTESTO codigo_protesto, CCT.CODIGO_CONVENIO_PAGAMENTO, CC.LINHA_DIGITAVEL_RECIB_PAGADOR,"),
        QStringLiteral("       'true' hibrido,"),
        QStringLiteral("       (SELECT MAX(HB.HOMOLOGADO) FROM NORVA_FIN.HOMOLOGACAO_BOLETO HB WHERE HB.ID_ESPECIE_COBRANCA = TR.ID_ESPECIE_COBRANCA"),
        QStringLiteral("           AND HB.SEQUENCIAL_CONTA_CORRENTE = NVL(TR.SEQ_CONTA_CORRESPONDENTE, TR.SEQUENCIAL_CONTA_CORRENTE)) conta_homologada,"),
        QStringLiteral("       ROUND(NVL(TR.VALOR, 0) * NVL(TR.DESCONTO, 0) / 100, 2) VALOR_DESCONTO,"),
        // The Julian date of the row's own due date (the original one where the species prints it).
        QStringLiteral("       TO_CHAR(DECODE(:OPCAO_VALOR, 2, :DATA_BASE, DECODE(EC.IMPRESSAO_VENCIMENTO_FAT, 'O', TR.DATA_VENCIMENTO_ORIGINAL, TR.DATA_VENCIMENTO)), 'DDD')"),
        QStringLiteral("       || SUBSTR(TO_CHAR(DECODE(:OPCAO_VALOR, 2, :DATA_BASE, DECODE(EC.IMPRESSAO_VENCIMENTO_FAT, 'O', TR.DATA_VENCIMENTO_ORIGINAL, TR.DATA_VENCIMENTO)), 'YYYY'), 4, 1)"),
        QStringLiteral("       VENCIMENTO_JULIANO,"),
        QStringLiteral("       NORVA_FIN.PKG_REMESSA.FORMATA_CODIGO_CEDENTE(TR.CODIGO_BANCO,"),
        QStringLiteral("           DECODE(B.TIPO_NUMERACAO_BOLETO, 'B', B.CODIGO_EMPRESA_BANCO, CC.CODIGO_CEDENTE)"),
        QStringLiteral("           || DECODE(B.TIPO_NUMERACAO_BOLETO, 'B', B.DIGITO_EMPRESA_BANCO, CC.DIGITO_CEDENTE)) CODIGO_CEDENTE_FORMATADO"),
        QStringLiteral("  FROM NORVA_FIN.TITULO_RECEBER TR, NORVA_FIN.ESPECIE_COBRANCA EC, NORVA_FIN.BANCO B, NORVA_FIN.CONTA_CORRENTE CC,"),
        QStringLiteral("       NORVA_FIN.CONTA_CORRENTE CCB, NORVA_FIN.CONTA_CORRENTE CCR, NORVA_FIN.CONTA_CORRENTE CCT, NORVA_FIN.BANCO BCR,"),
        QStringLiteral("       NORVA_FIS.EMPRESA E, NORVA_FIS.EMPRESA EC2, NORVA_FIN.CLIENTE C, NORVA_VEN.PEDIDO P, NORVA_MAT.NOTA_SAIDA NS,"),
        QStringLiteral("       NORVA_FIN.CARTEIRA CA"),
        QStringLiteral(" WHERE TR.DATA_BAIXA IS NULL"),
        QStringLiteral("   AND EC.ID_ESPECIE_COBRANCA = TR.ID_ESPECIE_COBRANCA AND EC.TIPO = 'CO'"),
        QStringLiteral("   AND B.CODIGO_BANCO(+) = TR.CODIGO_BANCO"),
        QStringLiteral("   AND CC.SEQUENCIAL_CONTA_CORRENTE(+) = NVL(TR.SEQUENCIAL_CONTA_CORRENTE, B.SEQUENCIAL_CONTA_CORRENTE)"),
        QStringLiteral("   AND CCB.SEQUENCIAL_CONTA_CORRENTE(+) = B.SEQUENCIAL_CONTA_CORRENTE"),
        QStringLiteral("   AND CCR.SEQUENCIAL_CONTA_CORRENTE(+) = TR.SEQ_CONTA_CORRESPONDENTE"),
        QStringLiteral("   AND CCT.SEQUENCIAL_CONTA_CORRENTE(+) = TR.SEQUENCIAL_CONTA_CORRENTE"),
        QStringLiteral("   AND BCR.CODIGO_BANCO(+) = CCR.CODIGO_BANCO"),
        QStringLiteral("   AND E.CODIGO_EMPRESA(+) = TR.CODIGO_EMPRESA AND EC2.CODIGO_EMPRESA(+) = CC.CODIGO_EMPRESA"),
        QStringLiteral("   AND C.CODIGO_CLIENTE(+) = TR.CODIGO_CLIENTE"),
        // The species' wallet at the title's bank.
        QStringLiteral("   AND CA.CODIGO_BANCO(+) = TR.CODIGO_BANCO AND CA.CARTEIRA(+) = EC.CARTEIRA"),
        QStringLiteral("   AND P.SEQUENCIAL_PEDIDO(+) = (SELECT MIN(R1.SEQUENCIAL_PEDIDO) FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R1"),
        QStringLiteral("                                  WHERE R1.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER)"),
        QStringLiteral("   AND NS.SEQUENCIAL_NOTA_SAIDA(+) = (SELECT MIN(R2.SEQUENCIAL_NOTA_SAIDA) FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R2"),
        QStringLiteral("                                       WHERE R2.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER)"),
        QStringLiteral("/*CRITERIO-00(I)*/   AND TR.SEQUENCIAL_TITULO_RECEBER IN (SELECT CI.NUMERO FROM NORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 10) /*CRITERIO-00(F)*/"),
        QStringLiteral("/*CRITERIO-01(I)*/   AND EXISTS (SELECT 1 FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R3 WHERE R3.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("                        AND R3.SEQUENCIAL_NOTA_SAIDA IN (SELECT CI.NUMERO FROM NORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 9)) /*CRITERIO-01(F)*/"),
        QStringLiteral(") T"),
    };
}

// Opens the source of the titles' criterion, so it must run before the titles are opened. When
// neither tab is active nothing is opened.
void AbreNotasPlugBoletoCarga(const TConsultasPlugBoletoCarga& c)
{
    if (c.abaRomaneio()) {
        // Closing first forces a new read; the query depends on the load lists that are under key
        // 13 at this moment.
        c.notas->Close();
        c.notas->Open();
    } else if (c.abaNFe()) {
        c.notaSaida->Close();
        c.notaSaida->Open();
    }
}

// Used for the first opening and again after the numbering, each time from the same starting text.
// Without the reset a second opening would carry two ORDER BY clauses, and the criteria would
// start as the previous opening left them.
void AbreTitulosPlugBoletoCarga(const TConsultasPlugBoletoCarga& c)
{
    c.parametros->Close();
    // The kept text: every opening appends its own ordering to it.
    c.parametros->SQL.Text(*c.sqlDesenho);
    c.parametros->Open();
}

// The first title's account decides for the whole run. With the query closed or empty, the Variant
// goes on unassigned and TipoRemessaContaCorrenteDocumentos decides what that means.
QString TipoRemessaPlugBoletoCarga(const TConsultasPlugBoletoCarga& c)
{
    Variant conta;
    if (c.parametros->Active() && !c.parametros->IsEmpty()) {
        // Moves the shared cursor and leaves it on the first row, so a caller in the middle of a
        // walk would lose its place.
        c.parametros->First();
        conta = c.parametros->FieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).AsVariant();
    }
    return TipoRemessaContaCorrenteDocumentos(conta);
}

// Opens the invoices and titles, numbers the titles if needed, sends them, then asks for the
// result and prints. The steps share the queries in c and the CLAUSULA_IN keys, so each one relies
// on what the previous one left open.
void RegistraBoletosPlugBoletoCarga(const TConsultasPlugBoletoCarga& c)
{
    // A run that ends (also without titles: the client is handed none) empties its keys and
    // closes its queries; a failure on the way leaves them as they were.
    const auto fecha = [&c] {
        // In order: the load lists' invoices, the current invoice's titles, the titles asked of
        // PlugBoleto and the load lists themselves.
        for (int chave : {9, 10, 12, 13}) LimpaClausulaIn(chave);
        FechaConsultasPlugBoletoCarga(c);
    };
    // Must come before the titles, whose criterion is filled from the invoice query opened here.
    AbreNotasPlugBoletoCarga(c);
    AbreTitulosPlugBoletoCarga(c);
    c.parametros->First();
    // Without titles there is no first bank number either: the (empty) numbering runs.
    const bool semNumero = c.parametros->IsEmpty() || c.parametros->FieldByName(QStringLiteral("NUMERO_TITULO_BANCO")).IsNull()
                           || c.parametros->FieldByName(QStringLiteral("NUMERO_TITULO_BANCO")).AsString().trimmed() == QStringLiteral(".");
    // Only the first row is tested, and it speaks for the set: a null number or a lone dot, even
    // with blanks around it, sends every title through the numbering. A first row with a real
    // number skips the numbering for all of them.
    if (semNumero) {
        // The title numbers are copied out first, so the walk over the query is finished before
        // any procedure runs.
        std::vector<double> titulos;
        for (c.parametros->First(); !c.parametros->Eof(); c.parametros->Next())
            titulos.push_back(c.parametros->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat());
        // Each title gets its own call and its own transaction, so the numbers are not generated
        // as one unit.
        for (double titulo : titulos) GeraNossoNumeroPlugBoletoCarga(titulo);
        // The open rows still hold the old bank numbers; the client must read the ones just
        // generated.
        AbreTitulosPlugBoletoCarga(c);
    }
    c.log->Lines().Add(QStringLiteral("Incluindo Boletos no PlugBoleto. Por Favor, Aguarde..."));
    {
        // The inner braces limit the hourglass to the sending and the pause; it is gone before the
        // consultation and the printing form.
        TCursorGuard ampulheta(crHourGlass);
        // Both paths, with or without numbering, hand the client a query standing on its first
        // row.
        c.parametros->First();
        // The remark query travels along because it depends on the current title: its bank and
        // account are taken from the row c.parametros stands on.
        enviarBoletosPlugBoleto(nullptr, *c.parametros, *c.obsBancos, c.log);
        // Blocks the calling thread for 150 ms between sending the titles and asking for them.
        QThread::msleep(150);
    }
    // The titles query must still be open here, since key 12 is filled by walking it.
    SolicitaBoletosPlugBoletoCarga(c);
    // Last on purpose: emptying the keys or closing the queries earlier would leave the
    // consultation without its titles.
    fecha();
}

// Runs the database procedure for one title. It returns nothing, so the caller sees the new number
// only after reopening the titles query.
void GeraNossoNumeroPlugBoletoCarga(double titulo)
{
    // A local query keeps the numbering apart from the run's shared ones, which stay open with
    // their SQL and parameters untouched.
    TQuery q(kDataBase);
    q.SQL.Add(QStringLiteral("BEGIN NORVA_FIN.pkg_titulo_receber.geranossonumero(:p_sequencial_titulo_receber); END;"));
    q.ParamByName(QStringLiteral("p_sequencial_titulo_receber")).AsFloat(titulo);
    // A title without a new number is reported by the PlugBoleto client.
    EmTransacaoEdoc(q.Database(), [&] { q.ExecSQL(); }, [](const std::exception&) {});
}

// Asks PlugBoleto about the titles under key 12 and then prints. Those keys come from
// ColocaTitulosSolicitaPlugBoletoCarga and have to be in place when the query opens.
void SolicitaBoletosPlugBoletoCarga(const TConsultasPlugBoletoCarga& c)
{
    c.solicita->Close();
    c.solicita->Open();
    // With no titles neither the client nor the form is called. The return leaves only this step,
    // so the caller still does its closing work.
    if (c.solicita->IsEmpty()) return;
    consultarBoletosPlugBoleto(c.dono, *c.solicita, QStringLiteral("GESTAO_VENDAS"), QStringLiteral("E-DOC"), QString());
    // The client was given this same query, so the cursor is put back on the first row before its
    // title number is read.
    c.solicita->First();
    // A local object: the form is destroyed when this function returns, after the printing call
    // has ended.
    TF_eDocImpressaoBoleto boleto(Application);
    boleto.ImprimeBoletoGerado(c.solicita->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat(), true);
}

// Closes the queries but leaves the CLAUSULA_IN keys alone; a caller that wants those emptied must
// do it itself, as the run does. All five pointers must be set, as none is tested.
void FechaConsultasPlugBoletoCarga(const TConsultasPlugBoletoCarga& c)
{
    for (TQuery* q : {c.solicita, c.parametros, c.notas, c.notaSaida, c.obsBancos}) q->Close();
}

// Fills key 13, which the invoice query reads, with every load list in the given query and not
// just the current one.
void ColocaRomaneiosPlugBoletoCarga(TQuery* romaneios)
{
    // Cleared before the test below, so a closed query leaves the key empty and not with the lists
    // of an earlier run.
    LimpaClausulaIn(13);
    if (!romaneios->Active()) return;
    // The walk moves the caller's own cursor; the bookmark lets it return to the load list that
    // was current.
    const TBookmark atual = romaneios->GetBookmark();
    for (romaneios->First(); !romaneios->Eof(); romaneios->Next())
        InsereClausulaIn(13, romaneios->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsVariant());
    romaneios->GotoBookmark(atual);
}

// The titles' criterion follows the tab: the load lists' outgoing invoices (key 9) or
// the current invoice's titles (key 10).
void PreparaParametrosPlugBoletoCarga(const TConsultasPlugBoletoCarga& c)
{
    // Works on the SQL text and the keys, so it has to run after the text is reset and before the
    // query opens. When neither tab is active, no key is filled and both criteria stay as the text
    // has them.
    TQuery& p = *c.parametros;
    if (c.abaRomaneio()) {
        // The old invoices go first, otherwise titles of an earlier load would be picked up again.
        LimpaClausulaIn(9);
        // A closed invoice query inserts nothing; key 9 stays empty and the criterion then matches
        // no title.
        if (c.notas->Active())
            for (c.notas->First(); !c.notas->Eof(); c.notas->Next())
                InsereClausulaIn(9, c.notas->FieldByName(QStringLiteral("sequencial_nota_saida")).AsVariant());
        // The two criteria are joined by AND, so one must be switched off: left on, it would also
        // require the title to be under key 10, which this branch does not fill.
        HabilitaTrechosSQL(p, {QStringLiteral("CRITERIO-00")}, false);
        HabilitaTrechosSQL(p, {QStringLiteral("CRITERIO-01")}, true);
    } else if (c.abaNFe()) {
        // Same pattern as above, but this key holds titles directly, without going through the
        // invoices.
        LimpaClausulaIn(10);
        if (c.notaSaida->Active())
            for (c.notaSaida->First(); !c.notaSaida->Eof(); c.notaSaida->Next())
                InsereClausulaIn(10, c.notaSaida->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsVariant());
        // The reverse of the load list branch: the title list counts and the invoice criterion is
        // off.
        HabilitaTrechosSQL(p, {QStringLiteral("CRITERIO-00")}, true);
        HabilitaTrechosSQL(p, {QStringLiteral("CRITERIO-01")}, false);
    }
    // Goes after the closing ") T", hence the T prefix and the leading blank. It keeps an
    // invoice's titles together and fixes which row is first, the row that decides the numbering
    // and the remittance type.
    p.SQL.Add(QStringLiteral(" ORDER BY T.NOTA_SAIDA, T.SEQUENCIAL_TITULO_RECEBER "));
    // With 0 the boleto carries the title's full value: a title of 250.00 goes out as 250.00 even
    // if part of it was already received. The due date is then the title's own.
    p.ParamByName(QStringLiteral("OPCAO_VALOR")).AsInteger(0);
    // With option 0 no result depends on this date, but the SQL names the parameter in its other
    // branches and it must be bound.
    p.ParamByName(QStringLiteral("DATA_BASE")).AsDateTime(Date());
}

// Follows the current row of the titles query, so it has to run again for each title whose bank or
// account differs.
void PreparaObsBancosPlugBoletoCarga(const TConsultasPlugBoletoCarga& c)
{
    // The titles query returns the bank as text padded to three digits; reading it as a number
    // turns '033' back into 33 for the comparison with the bank table.
    c.obsBancos->ParamByName(QStringLiteral("BANCO")).AsFloat(c.parametros->FieldByName(QStringLiteral("CODIGO_BANCO")).AsFloat());
    // This is the account already resolved by the titles query: the title's own, or the bank's
    // default when it has none.
    c.obsBancos->ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
        .AsFloat(c.parametros->FieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).AsFloat());
}

// Key 12 receives the same titles that were sent, taken from the open titles query, so the
// consultation covers exactly that set.
void ColocaTitulosSolicitaPlugBoletoCarga(const TConsultasPlugBoletoCarga& c)
{
    LimpaClausulaIn(12);
    // No bookmark is kept here: the cursor ends past the last row, and later code that reads a
    // title must call First again.
    for (c.parametros->First(); !c.parametros->Eof(); c.parametros->Next())
        InsereClausulaIn(12, c.parametros->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsVariant());
}
