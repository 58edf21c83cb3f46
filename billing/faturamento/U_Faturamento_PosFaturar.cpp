// The follow-ups of the billing run: boletos and digitable lines of the new titles, the
// renumbering of the titles after the invoice numbers, the invoices of a butcher
// distribution, the MDF-e at billing and the reclassification webhook (all inside the
// billing transaction), and around it the weight-difference record, the order export
// files and the clean-up of unsent billing files.
#include "billing/faturamento/U_Faturamento.h"
#include "edoc/manager/U_eDoc.h"
#include "finance/boleto/U_eDocImpressaoBoleto.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Dialogs.h"
#include "services/integrations/U_Reclassificacao.h"
#include "shell/editions/EditionRegistry.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Boleto.h"
#include "shell/routines/U_NORVA_Negocio.h"
#include "shipping/U_Gera_Nota_Saida.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <initializer_list>

namespace {

// The order export commands name exports of this module; an empty or unknown name is
// this error, which the walk reports and passes over.
class ErroCarregandoDll : public Exception {
public:
    using Exception::Exception;
    // Virtual, so a handler that holds only the base Exception still gets this name.
    const char* ClassName() const override { return "ErroCarregandoDll"; }
};

// Closes the query before replacing its text, so the same query can be given a new statement at a
// later call.
void Linhas(TQuery& q, std::initializer_list<const char*> linhas)
{
    q.Close();
    q.SQL.Clear();
    for (const char* l : linhas) q.SQL.Add(QString::fromUtf8(l));
}

// A statement put together from pieces, the pieces one after the other.
void Linhas(TQuery& q, std::initializer_list<std::initializer_list<const char*>> partes)
{
    // Chosen when the call has a second pair of braces. It lets the two renumbering blocks share
    // the cursor and the update of receivable titles, with their own conditions in between; the
    // pieces must join into one valid PL/SQL block, as nothing is added between them.
    q.Close();
    q.SQL.Clear();
    for (const std::initializer_list<const char*>& parte : partes)
        for (const char* l : parte) q.SQL.Add(QString::fromUtf8(l));
}

// The receivable titles of an invoice, each with the number it takes from the invoice (an
// ICMS paid in advance says so first); the statement adds which titles are the invoice's.
const std::initializer_list<const char*> kTitulosReceberDaNota = {
    "    FOR TIT IN (SELECT T.SEQUENCIAL_TITULO_RECEBER,",
    "                       T.NUMERO_TITULO,",
    "                       CASE WHEN VALOR = VALOR_ICMSST_ANTECIPADO THEN 'ICMS Antecipado / ' END ||",
    "                       TO_CHAR(REG.NOTA_SAIDA)||SUBSTR(T.NUMERO_TITULO,NORVA.POS(T.NUMERO_TITULO,'-'),LENGTH(T.NUMERO_TITULO)) NOVO_NUMERO",
    "                  FROM NORVA_FIN.TITULO_RECEBER T,",
    "                       NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER RT",
    "                 WHERE RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER",
};

// A receivable title is written only when its number changes.
const std::initializer_list<const char*> kNumeroTituloReceber = {
    "      IF NVL(TIT.NUMERO_TITULO, ' ') <> NVL(TIT.NOVO_NUMERO, ' ') THEN",
    "        UPDATE NORVA_FIN.TITULO_RECEBER",
    "           SET NUMERO_TITULO = TIT.NOVO_NUMERO",
    "         WHERE SEQUENCIAL_TITULO_RECEBER = TIT.SEQUENCIAL_TITULO_RECEBER;",
    "      END IF;",
    "    END LOOP;",
};

} // namespace

// Only sets statement texts and runs nothing. It has to come before the other methods here that
// use these queries, since they just fill the parameters.
void TF_Faturamento::CriaConsultasPosFaturar()
{
    // Orders of the load list charged through an account whose remittance is "PM" or
    // "PA": such boletos are not generated at billing.
    Linhas(Q_ContaTipoParametroCR, {
        "SELECT COUNT(1) QUANTIDADE_CONTAS",
        "  FROM NORVA_VEN.PEDIDO P,",
        "       NORVA_VEN.ROMANEIO RO,",
        "       NORVA_FIN.CONTA_CORRENTE_ESPECIE CE,",
        "       NORVA_FIN.CONTA_CORRENTE CC",
        " WHERE P.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO",
        "   AND NVL(RO.SEQUENCIAL_ROMANEIO_MESTRE,RO.SEQUENCIAL_ROMANEIO) = :SEQUENCIAL_ROMANEIO",
        "   AND CE.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA",
        "   AND CE.CODIGO_EMPRESA = P.CODIGO_EMPRESA",
        "   AND CC.SEQUENCIAL_CONTA_CORRENTE = CE.SEQUENCIAL_CONTA_CORRENTE",
        "   AND CC.TIPO_REMESSA IN ('PM', 'PA')",
    });
    // The invoices of the load list and of the load lists under it.
    Linhas(Q_Notas, {
        "SELECT NS.ID_NOTA_FISCAL,",
        "       NS.SEQUENCIAL_NOTA_SAIDA",
        "  FROM NORVA_MAT.NOTA_SAIDA NS,",
        "       NORVA_VEN.ROMANEIO RO",
        " WHERE NS.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO",
        "   AND NVL(RO.SEQUENCIAL_ROMANEIO_MESTRE,RO.SEQUENCIAL_ROMANEIO) = :sequencial_romaneio",
        " ORDER BY NS.SEQUENCIAL_NOTA_SAIDA",
    });
    // Depends on the list under key 7, which GeraBoletosRomaneio fills before opening it. The
    // descending order matters there too: the company is taken from the first row.
    Linhas(Q_Documentos_Financeiros, {
        "SELECT NS.CODIGO_EMPRESA,",
        "       NS.SEQUENCIAL_NOTA_SAIDA,",
        "       NS.NOTA_SAIDA,",
        "       NS.ID_NOTA_FISCAL",
        "  FROM NORVA_MAT.NOTA_SAIDA NS",
        " WHERE NS.ID_NOTA_FISCAL IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 7)",
        " ORDER BY NS.NOTA_SAIDA DESC",
    });
    // The receivable titles of the load list's invoices take the invoice number: only
    // invoices not yet printed, of a company in production, of a category with fiscal
    // value, and without an NF-e text file yet; a title is written only when its number
    // changes.
    Linhas(Q_Atualiza_Nr_Titulo, {{
        "BEGIN",
        "  FOR REG IN (SELECT NS.SEQUENCIAL_NOTA_SAIDA,",
        "                     NS.NOTA_SAIDA,",
        "                     NS.SEQUENCIAL_PEDIDO",
        "                FROM NORVA_MAT.NOTA_SAIDA NS,",
        "                     NORVA_VEN.ROMANEIO R,",
        "                     NORVA_VEN.PARAMETROS PA,",
        "                     NORVA_VEN.PEDIDO P,",
        "                     NORVA_VEN.CATEGORIA_PEDIDO CP",
        "               WHERE NS.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO",
        "                 AND (R.SEQUENCIAL_ROMANEIO = :ROMANEIO",
        "                      OR R.SEQUENCIAL_ROMANEIO_MESTRE = :ROMANEIO)",
        "                 AND NS.SITUACAO <> 'I'",
        "                 AND PA.CODIGO_EMPRESA = NS.CODIGO_EMPRESA",
        "                 AND PA.IDENTIFICACAO_AMBIENTE_NFE = 1",
        "                 AND P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO",
        "                 AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO",
        "                 AND NVL(CP.GERA_DOC_SEM_VALIDADE_FISCAL, 0) = 0",
        "                 AND NOT EXISTS (SELECT 1",
        "                                   FROM NORVA_MAT.ARQUIVO_TEXTO_NFE AT",
        "                                  WHERE AT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA)) LOOP",
    }, kTitulosReceberDaNota, {
        "                   AND RT.SEQUENCIAL_PEDIDO = REG.SEQUENCIAL_PEDIDO",
        "                   AND RT.SEQUENCIAL_NOTA_SAIDA = REG.SEQUENCIAL_NOTA_SAIDA) LOOP",
    }, kNumeroTituloReceber, {
        "  END LOOP;",
        "END;",
    }});
    // After an automatic butcher distribution: one invoice of the load list's own
    // orders (the first row found, before the ordering) renumbers the receivable titles
    // of its order and the payable titles of the invoice.
    Linhas(Q_Atualiza_Nr_Titulo_Marchant, {{
        "BEGIN",
        "  FOR REG IN (SELECT NS.SEQUENCIAL_NOTA_SAIDA,",
        "                     NS.NOTA_SAIDA,",
        "                     NS.SEQUENCIAL_PEDIDO",
        "                FROM NORVA_MAT.NOTA_SAIDA NS,",
        "                     NORVA_VEN.PEDIDO P,",
        "                     NORVA_VEN.PARAMETROS PA,",
        "                     NORVA_VEN.CATEGORIA_PEDIDO CP",
        "               WHERE NS.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO",
        "                 AND P.SEQUENCIAL_ROMANEIO = :ROMANEIO",
        "                 AND NS.SITUACAO <> 'I'",
        "                 AND PA.CODIGO_EMPRESA = NS.CODIGO_EMPRESA",
        "                 AND PA.IDENTIFICACAO_AMBIENTE_NFE = 1",
        "                 AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO",
        "                 AND NVL(CP.GERA_DOC_SEM_VALIDADE_FISCAL, 0) = 0",
        "                 AND NOT EXISTS (SELECT 1",
        "                                   FROM NORVA_MAT.ARQUIVO_TEXTO_NFE AT",
        "                                  WHERE AT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA)",
        "                 AND ROWNUM = 1",
        "               ORDER BY NS.NOTA_SAIDA) LOOP",
    }, kTitulosReceberDaNota, {
        "                   AND RT.SEQUENCIAL_PEDIDO = REG.SEQUENCIAL_PEDIDO) LOOP",
    }, kNumeroTituloReceber, {
        "    FOR TIT IN (SELECT T.SEQUENCIAL_TITULO_PAGAR,",
        "                       T.NUMERO_TITULO,",
        "                       TRIM(REPLACE(NORVA.SO_CARACTER(T.NUMERO_TITULO),'-','')) || TO_CHAR(REG.NOTA_SAIDA) ||",
        "                       NVL(SUBSTR(T.NUMERO_TITULO,NORVA.POS(T.NUMERO_TITULO,'-'),LENGTH(T.NUMERO_TITULO)), '-' || ROWNUM) NOVO_NUMERO",
        "                  FROM NORVA_FIN.TITULO_PAGAR T,",
        "                       NORVA_FIN.RELACIONAMENTO_TITULO_PAGAR RP",
        "                 WHERE RP.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR",
        "                   AND RP.SEQUENCIAL_NOTA_SAIDA = REG.SEQUENCIAL_NOTA_SAIDA) LOOP",
        "      IF NVL(TIT.NUMERO_TITULO, ' ') <> NVL(TIT.NOVO_NUMERO, ' ') THEN",
        "        UPDATE NORVA_FIN.TITULO_PAGAR",
        "           SET NUMERO_TITULO = TIT.NOVO_NUMERO",
        "         WHERE SEQUENCIAL_TITULO_PAGAR = TIT.SEQUENCIAL_TITULO_PAGAR;",
        "      END IF;",
        "    END LOOP;",
        "  END LOOP;",
        "END;",
    }});
    // Reads the flag straight from the table, next to the copy in Q_Romaneio, which was loaded
    // earlier and may be older.
    Linhas(Q_ValidaRomaneio, {
        "select /*PRG# 4405*/ distribuir",
        "from norva_ven.romaneio",
        "where sequencial_romaneio = :sequencial_romaneio",
    });
}

// ---------------------------------------------------------------- boletos

void TF_Faturamento::GeraBoletosFaturamento(double romaneio)
{
    // Closed before the parameter changes, so that Open counts for this load list and not for the
    // last one.
    Q_ContaTipoParametroCR.Close();
    Q_ContaTipoParametroCR.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(romaneio);
    Q_ContaTipoParametroCR.Open();
    // One order is enough to hold back the whole load list: with 20 orders and a single one on
    // such an account, the count is above 0 and none of the 20 gets a boleto here.
    if (NumeroCampo(Q_ContaTipoParametroCR, "QUANTIDADE_CONTAS") > 0) return;
    if (ParametroNumero(QStringLiteral("INCLUIR_LINHA_DIGITAVEL_DANFE")) != 1) return;
    // Like the two returns above, this one also skips the committing block at the end, so in these
    // cases the method makes nothing permanent.
    if (NumeroCampo(Q_Romaneio, "QUANTIDADE_BOLETOS") <= 0) return;

    // The label may not exist, and the run goes on without a message then.
    if (LblMensagem) {
        LblMensagem->Caption(QStringLiteral("Atualizando Linha Digitável..."));
        LblMensagem->Caption(QStringLiteral("Gerando Boleto para os Títulos do Romaneio ") + FloatToStr(romaneio) +
                             QStringLiteral(" ..."));
        // Lets the caption be painted during the long work. It also delivers other waiting events,
        // so handlers of timers and clicks can run at this point.
        Application->ProcessMessages();
    }
    // True asks for the digitable line only. This has to come before the package below, which has
    // nothing new to copy until the titles have their lines.
    GeraBoletosRomaneio(true, romaneio);

    // The package copies the titles' digitable lines to the e-documents; the block's own
    // commit makes the billing up to here permanent: a later failure of the run no longer
    // takes back the invoices and their boletos.
    auto linha = Prepara(QStringLiteral(
        "begin\n"
        "norva_nfe.pkg_nota_fiscal.atualiza_linha_digitavel(:p_sequencial_romaneio, \n"
        ":p_codigo_empresa);\n"
        "commit;\n"
        "end;"));
    linha->ParamByName(QStringLiteral("p_sequencial_romaneio")).AsFloat(romaneio);
    // The company is the one of the current load list row, so Q_Romaneio must still stand on the
    // list being billed.
    linha->ParamByName(QStringLiteral("p_codigo_empresa")).AsFloat(NumeroCampo(Q_Romaneio, "CODIGO_EMPRESA"));
    linha->ExecSQL();
}

void TF_Faturamento::GeraBoletosRomaneio(bool somenteLinhaDigitavel, double romaneio)
{
    Q_Notas.Close();
    // The number has to be that of the main load list. If list 101 hangs under 100, both are found
    // with 100; with 101 nothing is found, because NVL gives 100 for it.
    Q_Notas.ParamByName(QStringLiteral("sequencial_romaneio")).AsFloat(romaneio);
    Q_Notas.Open();
    // Both lists are emptied before filling, as rows left from an earlier use would bring other
    // invoices into the boletos.
    LimpaClausulaIn(7);
    LimpaClausulaIn(9);
    for (Q_Notas.First(); !Q_Notas.Eof(); Q_Notas.Next()) {
        // Key 7 takes the e-document ids and key 9 the invoice sequentials. Key 7 is what
        // Q_Documentos_Financeiros and ContasHomologadasBoleto select by, so the two kinds of
        // number must not be swapped.
        InsereClausulaIn(7, Variant(Q_Notas.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat()));
        InsereClausulaIn(9, Variant(Q_Notas.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat()));
    }
    try {
        Q_Documentos_Financeiros.Close();
        // Opened only now, since its rows depend on the list just filled.
        Q_Documentos_Financeiros.Open();
        F_eDocImpressaoBoleto = new TF_eDocImpressaoBoleto(Application);
        F_eDocImpressaoBoleto->Faturamento = 1;
        // Without a document there is no row to read, and the company stays an empty Variant.
        F_eDocImpressaoBoleto->Empresa = Q_Documentos_Financeiros.IsEmpty()
                                             ? Variant()
                                             : Q_Documentos_Financeiros.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsVariant();
        // With no invoices the generation is skipped, and only the clean-up at the end remains.
        if (!Q_Notas.IsEmpty()) {
            // F_eDoc is a shared pointer variable and not a local one. It is set just for the
            // generation and goes back to null on both ways out, so that no pointer to a deleted
            // form is left.
            F_eDoc = new TF_eDoc(Application);
            try {
                // If the accounts are not all accepted, the generation is passed over without an
                // exception, and the run goes on.
                if (ContasHomologadasBoleto())
                    F_eDocImpressaoBoleto->GerenciarGeracaoBoleto(opVisualizar, false, somenteLinhaDigitavel);
            } catch (...) {
                delete F_eDoc;
                F_eDoc = nullptr;
                // Rethrown so that the outer handler can clear the lists and delete the boleto
                // form as well.
                throw;
            }
            delete F_eDoc;
            F_eDoc = nullptr;
        }
    } catch (...) {
        // The same clean-up as on the normal way out. It is repeated because the raw pointer and
        // the rows in the table are not released by leaving the scope.
        LimpaClausulaIn(7);
        LimpaClausulaIn(9);
        delete F_eDocImpressaoBoleto;
        F_eDocImpressaoBoleto = nullptr;
        throw;
    }
    LimpaClausulaIn(7);
    LimpaClausulaIn(9);
    delete F_eDocImpressaoBoleto;
    F_eDocImpressaoBoleto = nullptr;
}

bool TF_Faturamento::ContasHomologadasBoleto()
{
    // The account is the corresponding one if the title has it, else the title's own, else the
    // bank's: with 5, 8 and 3 it is 5, without the first it is 8. The outer join keeps titles
    // without a bank, but a title for which no account is found at all drops out. DISTINCT leaves
    // one row for each pair of charge kind and account, so the check is not repeated for every
    // title.
    auto q = Prepara(QStringLiteral(
        "SELECT DISTINCT tr.id_especie_cobranca,\n"
        "       nvl(tr.seq_conta_correspondente, nvl(tr.sequencial_conta_corrente,bc.sequencial_conta_corrente)) sequencial_conta_corrente,\n"
        "       cc.numero_conta || '-' || cc.digito conta\n"
        "  FROM norva_mat.nota_saida n,\n"
        "       norva_fin.relacionamento_titulo_receber rt,\n"
        "       norva_fin.titulo_receber tr,\n"
        "       norva_fin.banco bc,\n"
        "       norva_fin.conta_corrente cc\n"
        " WHERE rt.sequencial_nota_saida = n.sequencial_nota_saida\n"
        "   AND tr.sequencial_titulo_receber = rt.sequencial_titulo_receber\n"
        "   AND bc.codigo_banco (+) = tr.codigo_banco\n"
        "   AND cc.sequencial_conta_corrente = nvl(tr.seq_conta_correspondente, nvl(tr.sequencial_conta_corrente,bc.sequencial_conta_corrente))\n"
        "AND n.id_nota_fiscal in (select numero from norva.clausula_in where chave = 7)\n"
        " ORDER BY 2, 1"));
    q->Open();
    // No titles with an account means nothing to generate, so the answer is no, although no
    // account was refused.
    if (q->IsEmpty()) return false;
    for (q->First(); !q->Eof(); q->Next()) {
        // All or nothing: the first account that is refused ends the check, and no boleto of the
        // load list is generated, not even for the accounts already accepted.
        if (!VerificaHomologacaoBoleto(q->FieldByName(QStringLiteral("conta")).AsString(), true,
                                       q->FieldByName(QStringLiteral("sequencial_conta_corrente")).AsFloat(),
                                       q->FieldByName(QStringLiteral("id_especie_cobranca")).AsFloat()))
            return false;
    }
    return true;
}

// ---------------------------------------------------------------- title numbers, distribution

void TF_Faturamento::AtualizaNumeroTitulos(double romaneio)
{
    // The block keeps what follows the dash and replaces what stands before it. If NORVA.POS
    // returns the dash's position, title 500-1 of invoice 1234 becomes 1234-1. A second run builds
    // 1234-1 again, finds no difference and writes nothing.
    Q_Atualiza_Nr_Titulo.Close();
    Q_Atualiza_Nr_Titulo.ParamByName(QStringLiteral("ROMANEIO")).AsFloat(romaneio);
    Q_Atualiza_Nr_Titulo.ExecSQL();
}

void TF_Faturamento::GeraNotasMarchant(double romaneio)
{
    // Other companies leave here, before anything is asked or generated.
    if (!EmpresaFrigorifico(NumeroCampo(Q_Romaneio, "CODIGO_EMPRESA"))) return;
    Q_ValidaRomaneio.Close();
    Q_ValidaRomaneio.ParamByName(QStringLiteral("sequencial_romaneio")).AsFloat(romaneio);
    Q_ValidaRomaneio.Open();
    // One of the three signs is enough. The value just read from the table counts beside the
    // loaded row, so a load list marked "C" after Q_Romaneio was opened is still distributed.
    const bool aplica = NumeroCampo(Q_Romaneio, "MARCHANT") > 0 || TextoCampo(Q_Romaneio, "DISTRIBUIR") == QLatin1String("C") ||
                        TextoCampo(Q_ValidaRomaneio, "distribuir") == QLatin1String("C");
    if (!aplica) return;

    // With "A" the package distributes without a question; with another value the user decides
    // below.
    if (ParametroTexto(QStringLiteral("DISTRIBUICAO_MARCHANT")) == QLatin1String("A")) {
        distribuido = true;
        auto gera = Prepara(QStringLiteral(
            " BEGIN /*PRG# 4405*/ \n"
            " NORVA_VEN.PKG_NOTA_SAIDA.GERA_NOTA_MARCHANT(:sequencial_romaneio, :data); \n"
            " END;  "));
        gera->ParamByName(QStringLiteral("sequencial_romaneio")).AsFloat(romaneio);
        // The invoices get the billing date chosen on the screen, not the current day.
        gera->ParamByName(QStringLiteral("data")).AsDate(DataFaturamentoEscolhida());
        gera->ExecSQL();
        // Must follow the generation, because the titles are renumbered after invoices already in
        // the table. Before it, the new ones would not be found.
        Q_Atualiza_Nr_Titulo_Marchant.Close();
        Q_Atualiza_Nr_Titulo_Marchant.ParamByName(QStringLiteral("ROMANEIO")).AsFloat(romaneio);
        Q_Atualiza_Nr_Titulo_Marchant.ExecSQL();
        return;
    }
    if (MessageDlg(QStringLiteral("Deseja distribuir?"), mtConfirmation, mbYesNo) == mrYes) {
        // Set on the yes answer, before the form opens. The result of ShowModal is not read, so
        // the flag tells what the user answered, not what was done in the form.
        distribuido = true;
        // The form is deleted by hand on both ways out. Having this form as its owner would
        // otherwise keep it alive until the billing screen itself is destroyed.
        auto* f = new TF_Gera_Nota_Saida(this);
        try {
            f->ShowModal();
        } catch (...) {
            delete f;
            throw;
        }
        delete f;
    } else {
        distribuido = false;
    }
}

// ---------------------------------------------------------------- MDF-e

bool TF_Faturamento::GeraMDFeAutomatico(double codigoEmpresa)
{
    // The switch is kept on the carrier, not on the company: the row used is the carrier with the
    // same cgc as the company, that is, the company acting as its own carrier.
    auto q = Prepara(QStringLiteral(
        "select nvl(t.gera_mdfe_automatico,0) gera_mdfe_automatico\n"
        "from norva_ven.transportadora t,\n"
        "norva_fis.empresa e\n"
        "where t.cgc = e.cgc\n"
        "and e.codigo_empresa = :codigo_empresa"));
    q->ParamByName(QStringLiteral("codigo_empresa")).AsFloat(codigoEmpresa);
    q->Open();
    // No such carrier counts as switched off, the same as a null flag, which the query turns into
    // 0. If several carriers share the cgc, only the first row decides.
    return !q->IsEmpty() && q->FieldByName(QStringLiteral("gera_mdfe_automatico")).AsFloat() == 1;
}

void TF_Faturamento::GeraMDFeFaturamento(double romaneio)
{
    const double empresaRomaneio = NumeroCampo(Q_Romaneio, "CODIGO_EMPRESA");
    if (!GeraMDFeAutomatico(empresaRomaneio)) return;
    std::unique_ptr<TQuery> mdfe;
    // The first form also covers the load lists under this one: for list 100 with 101 and 102
    // below it, the package is called three times. The other form calls it once, for 100 alone.
    if (EmpresaFrigorifico(empresaRomaneio))
        mdfe = Prepara(QStringLiteral(
            "BEGIN \n"
            "FOR REG IN ( SELECT R.SEQUENCIAL_ROMANEIO \n"
            "FROM NORVA_VEN.ROMANEIO R \n"
            "WHERE R.SEQUENCIAL_ROMANEIO = :seq_romaneio \n"
            "OR R.SEQUENCIAL_ROMANEIO_MESTRE = :seq_romaneio ) LOOP \n"
            "NORVA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO(REG.SEQUENCIAL_ROMANEIO, 1); \n"
            "END LOOP;\n"
            "END;"));
    else
        mdfe = Prepara(QStringLiteral(
            "BEGIN  \n"
            " NORVA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO(:seq_romaneio, 1); \n"
            "END;"));
    // Both texts use the same parameter name, so one assignment serves whichever was prepared.
    mdfe->ParamByName(QStringLiteral("seq_romaneio")).AsFloat(romaneio);
    mdfe->ExecSQL();
}

// ---------------------------------------------------------------- webhook

bool TF_Faturamento::PossuiReclassificacao(double romaneio) { return RomaneioPossuiReclassificacao(romaneio); }

// The load list goes as text, while the check takes a number. It is handed over as a function, so
// the webhook code can ask for it without knowing this form.
void TF_Faturamento::EnviaReclassificacaoWebhook(const QString& romaneio, const QString& operacao)
{
    // Its log rows are committed on the webhook client's own connection: they stay when
    // a failure here rolls the run back.
    PostarReclassificacaoRomaneio(romaneio, operacao, [this](double numero) { return PossuiReclassificacao(numero); });
}

// ---------------------------------------------------------------- the run's follow-ups in order

void TF_Faturamento::ExecutaPosFaturamento(double romaneio)
{
    // Nothing is caught in this method, so a step that fails stops the ones after it. If this
    // first step reached its own commit, a rollback by the caller takes back only what came later.
    GeraBoletosFaturamento(romaneio);
    AtualizaNumeroTitulos(romaneio);
    // The distribution comes before the MDF-e, so invoices it creates are already there when the
    // MDF-e package runs.
    GeraNotasMarchant(romaneio);
    GeraMDFeFaturamento(romaneio);
    // Last, so the call goes out only after all the steps above have passed without an exception.
    EnviaReclassificacaoWebhook(FloatToStr(romaneio), QStringLiteral("I"));
}

// ---------------------------------------------------------------- around the run

void TF_Faturamento::GravaDiferencaPeso(double diferenca, double idPesagem)
{
    // Kept even when the billing is declined or fails: the block commits at once, before
    // the run's transaction starts.
    auto q = Prepara(QStringLiteral(
        "BEGIN\n"
        "UPDATE NORVA_VEN.ROMANEIO SET\n"
        "DIFERENCA_PESO =  :DIFERENCA_PESO ,\n"
        "USUARIO_LIBERACAO_PESO = NULL,\n"
        "DATA_LIBERACAO_PESO = NULL,\n"
        "JUSTIFICATIVA_LIBERACAO_PESO = NULL\n"
        "WHERE ID_PESAGEM = :ID_PESAGEM\n"
        "and DATA_LIBERACAO_PESO IS NULL;\n"
        "COMMIT;\n"
        "END;"));
    // The update reaches every load list of this weighing that has no release date yet. One
    // already released keeps its difference, user and justification. As a commit covers the whole
    // session, calling this after the run has begun to write would make those writes permanent
    // too.
    q->ParamByName(QStringLiteral("DIFERENCA_PESO")).AsFloat(diferenca);
    q->ParamByName(QStringLiteral("ID_PESAGEM")).AsFloat(idPesagem);
    q->ExecSQL();
}

// Walks the billed orders of the main load list and of those under it, and hands each to the
// export command of its customer. Customers without an export file or without a command do not
// appear in the result.
void TF_Faturamento::GeraArquivosExportacaoPedido(double romaneio)
{
    // Directory, note situation and log switch are selected as columns although they are only
    // parameters. The export routine receives nothing but the dataset, and so finds them beside
    // the order in the current row.
    auto q = Prepara(QStringLiteral(
        "SELECT AF.COMANDO,\n"
        "PD.SEQUENCIAL_PEDIDO,\n"
        "PD.CODIGO_EMPRESA,\n"
        ":DIRETORIO DIRETORIO,\n"
        ":SITUACAO_NOTA SITUACAO_NOTA,\n"
        ":GERA_LOG GERA_LOG\n"
        "FROM NORVA_VEN.ROMANEIO RO,\n"
        "NORVA_VEN.PEDIDO PD,\n"
        "NORVA_FIN.CLIENTE CL,\n"
        "NORVA_VEN.ARQUIVO_FATURAMENTO AF\n"
        "WHERE AF.ID_ARQUIVO_FATURAMENTO = CL.ID_ARQUIVO_FATURAMENTO\n"
        "AND AF.COMANDO IS NOT NULL\n"
        "AND CL.CODIGO_CLIENTE = PD.CODIGO_CLIENTE\n"
        "AND PD.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO\n"
        "AND PD.SITUACAO = 'F'\n"
        "AND NVL(RO.SEQUENCIAL_ROMANEIO_MESTRE,RO.SEQUENCIAL_ROMANEIO) = :SEQUENCIAL_ROMANEIO"));
    // These three are fixed for the whole walk, so each row carries the same values.
    q->ParamByName(QStringLiteral("DIRETORIO")).AsString(DiretorioTemporario());
    q->ParamByName(QStringLiteral("SITUACAO_NOTA")).AsString(QStringLiteral("D"));
    q->ParamByName(QStringLiteral("GERA_LOG")).AsInteger(1);
    q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(romaneio);
    q->Open();
    for (q->First(); !q->Eof(); q->Next()) {
        // The try is inside the loop, so a command that cannot be called costs only its own order
        // and the next one is still exported. Other exceptions are not caught and end the walk.
        try {
            // Only an order-export routine of the module's own table: a command naming
            // anything else (another routine, a library function) is refused.
            EditionRegistry::Call<ErroCarregandoDll, EditionKind::OrderExport>(
                q->FieldByName(QStringLiteral("COMANDO")).AsString().trimmed(),
                QStringLiteral("Não foi possível gerar os arquivos de Exportação de Pedido!"), static_cast<TDataSet*>(q.get()));
        } catch (const ErroCarregandoDll& e) {
            MessageDlg(e.Message(), mtError, mbOK);
        }
    }
}

// Qt gives the temporary path with forward slashes. On Windows, C:/Temp gets its closing slash
// first and then becomes C:\Temp\, so that a plain join with a file name works.
QString TF_Faturamento::DiretorioTemporario()
{
    // With its separator at the end, as the export commands join file names to it.
    return QDir::toNativeSeparators(QDir::tempPath() + QLatin1Char('/'));
}

void TF_Faturamento::LimpaEnvioArquivoFaturamento(double romaneio)
{
    // Only rows with SITUACAO_ENVIO = 0 go; the others stay as they are. Unlike
    // GravaDiferencaPeso, the statement has no commit of its own, so it stands or falls with the
    // transaction around it. As in the other queries, the number must be that of the main load
    // list.
    auto q = Prepara(QStringLiteral(
        "DELETE NORVA_VEN.ENVIO_ARQUIVO_FATURAMENTO AF\n"
        "WHERE AF.SEQUENCIAL_PEDIDO IN (SELECT PD.SEQUENCIAL_PEDIDO\n"
        "FROM NORVA_VEN.PEDIDO PD, NORVA_VEN.ROMANEIO RO\n"
        "WHERE PD.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO\n"
        "AND NVL(RO.SEQUENCIAL_ROMANEIO_MESTRE,RO.SEQUENCIAL_ROMANEIO) = :SEQUENCIAL_ROMANEIO)\n"
        "AND AF.SITUACAO_ENVIO = 0"));
    q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(romaneio);
    q->ExecSQL();
}
