/*
 * Runs a print job document by document so that the paper and the database agree. Executa opens
 * the job, takes the selection, the limit check and the page writing from its callbacks, and gives
 * each row a transaction of its own. The numbering functions belong inside the page callback,
 * because the lock they take must last until that row's transaction ends. The page count kept
 * after each finished row tells the error path which pages may still go to the printer.
 */
#include "printing/common/TrabalhoEdicao.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/print/ContextoImpressao.h"
#include "platform/ui/Dialogs.h"
#include "printing/common/FormatoEdicao.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_Fiscal.h"
#include <QtCore/QStringList>
#include <cmath>

namespace {
// Called from the constructor's initializer list, so a null pointer throws before the reference rd
// is bound to it.
TRDprint& Impressora(TRDprint* impressora, const QString& documento)
{
    if (!impressora) throw Exception(QStringLiteral("Impressão da %1: a impressora não foi informada.").arg(documento));
    return *impressora;
}
} // namespace

TTrabalhoEdicao::TTrabalhoEdicao(TComponent* owner, TRDprint* impressora, const QString& documento)
    : rd(Impressora(impressora, documento)), contexto_(TContextoImpressao::De(owner))
{
}

// Defined here because the header only forward-declares TOwnTransaction, and unique_ptr needs the
// complete type to delete it.
TTrabalhoEdicao::~TTrabalhoEdicao() = default;

void TTrabalhoEdicao::Em(const TPosicaoEdicao& p, const QString& texto, TFonte fonte)
{
    if (!p.Usada()) return;
    // A default TFonte stands for "no style given" and must go through Imp, which leaves the
    // page's own style in force.
    if (fonte == TFonte())
        rd.Imp(p.linha, p.coluna, texto);
    else
        rd.ImpF(p.linha, p.coluna, texto, fonte);
}

QString TTrabalhoEdicao::Etiquetado(const QString& palavra, const QString& etiqueta)
{
    return etiqueta.isEmpty() ? palavra : palavra + QLatin1Char(' ') + etiqueta;
}

// TransportadoraEdicao reads several of these aliases by name, so a renamed alias must change
// there too. The last line ends in a comma: another column has to follow it in the statement.
QString TTrabalhoEdicao::ColunasTransportadora()
{
    return QStringLiteral("       TRANSPORTADORA.ENDERECO || ' ' || TRANSPORTADORA.NUMERO ENDERECO_TRANSPORTADORA,\n"
                          "       TRANSPORTADORA.BAIRRO BAIRRO_TRANSPORTADORA, TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,\n"
                          "       TRANSPORTADORA.CEP CEP_TRANSPORTADORA, TRANSPORTADORA.UF UF_TRANSPORTADORA,\n"
                          "       TRANSPORTADORA.CGC CGC_TRANSPORTADORA, TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,\n"
                          "       TRANSPORTADORA.TELEFONE FONE_TRANSPORTADORA, TRANSPORTADORA.FAX FAX_TRANSPORTADORA,");
}

// The statement that takes these lines must have NOTA_SAIDA in its From and another column after
// the last comma.
QString TTrabalhoEdicao::ColunasNaturezaIcms()
{
    return QStringLiteral("       NORVA_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,\n"
                          "       NORVA_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,\n"
                          "       NORVA_FIS.ALIQUOTA_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) ALIQUOTA_ICMS,\n"
                          "       NORVA_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,\n"
                          "       NORVA_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,");
}

std::unique_ptr<TQuery> TTrabalhoEdicao::NovaConsulta(const QString& texto)
{
    auto q = std::make_unique<TQuery>(kDataBase);
    for (const QString& linha : texto.split(QLatin1Char('\n'))) q->SQL.Add(linha);
    return q;
}

void TTrabalhoEdicao::DelegaPlantaMerovin(int empresa, TRotinaEdicao tresova, TRotinaEdicao brusvel, TComponent* owner,
                                          TRDprint* impressora)
{
    if (empresa != 4 && empresa != 5) return;
    (empresa == 4 ? tresova : brusvel)(owner, impressora);
    // Stops the caller too; otherwise it would go on to print its own form after the plant's.
    Abort();
}

// Unlike TFormatoEdicao::DocumentoPessoa, which gives an empty text for a number without digits
// and the CPF mask for any kind but J, this hands back what it cannot mask.
QString TTrabalhoEdicao::DocumentoTransportadora(const QString& tipo, QString documento)
{
    bool digito = false;
    for (const QChar c : documento) digito = digito || c.isDigit();
    if (!digito) return documento;
    if (tipo == QLatin1String("J")) return FormataCNPJ(documento);
    if (tipo == QLatin1String("F")) return FormataCPF(documento);
    return documento;
}

void TTrabalhoEdicao::RecusaItens()
{
    MessageDlg(QStringLiteral("A nota possui mais itens que o permitido!"), mtInformation, mbOK);
    Abort();
}

// The lock belongs to the database transaction and not to the local query, so it outlives this
// function and goes at the commit or rollback.
void TTrabalhoEdicao::TravaSequencia()
{
    TQuery lock(kDataBase);
    lock.SQL.Add(QStringLiteral("Begin "));
    lock.SQL.Add(QStringLiteral("lock table norva_mat.nota_saida_sequencia in exclusive mode; "));
    lock.SQL.Add(QStringLiteral("End; "));
    lock.ExecSQL();
}

bool TTrabalhoEdicao::ConfirmaDialogo(TComponent* owner)
{
    const TContextoImpressao* c = TContextoImpressao::De(owner);
    if (c && c->PrintDialog1) return c->PrintDialog1();
    TPrintDialog proprio;
    return proprio.Execute();
}

double TTrabalhoEdicao::ProximaSequencia(double empresa, const QString& etiqueta)
{
    // The lock comes before the Max: two runs reading at the same time would otherwise get the
    // same next number.
    TravaSequencia();
    auto q = Consulta(Etiquetado(QStringLiteral("Select"), etiqueta) +
                          QStringLiteral(" Max(sequencia_nota) + 1 proxima_nota \n"
                                         "  from norva_mat.nota_saida_sequencia \n"
                                         " where codigo_empresa = :empresa "),
                      {{"empresa", empresa}});
    return NumeroCampo(*q, QStringLiteral("proxima_nota"));
}

double TTrabalhoEdicao::ProximaSequenciaSeisDigitos(double empresa, const QString& etiqueta)
{
    return SaltaMilhao(ProximaSequencia(empresa, etiqueta));
}

// 1000000 becomes 1000001, which SeisDigitos prints as 000001; 999999 has only six digits and
// stays.
double TTrabalhoEdicao::SaltaMilhao(double numero)
{
    const QString digitos = QString::number(static_cast<qint64>(std::llround(numero)));
    return digitos.size() > 6 && digitos.right(6) == QLatin1String("000000") ? numero + 1 : numero;
}

// 1234567 prints as 234567, while 42 prints as 42, with no zeros in front.
QString TTrabalhoEdicao::SeisDigitos(double numero) { return QString::number(static_cast<qint64>(std::llround(numero))).right(6); }

void TTrabalhoEdicao::Executa(const TPaginaEdicao& pagina, const std::function<TQuery&()>& abre, const std::function<bool()>& excede,
                              const std::function<void()>& porDocumento)
{
    // A form that reads its selection first fails on it before any job is opened.
    TQuery* lida = pagina.selecaoAntes ? &abre() : nullptr;
    if (!pagina.geometriaDoComponente) {
        rd.TamanhoQteLinhas = pagina.linhas;
        rd.TamanhoQteColunas = pagina.colunas;
        if (!pagina.lppDoComponente) rd.TamanhoQteLPP = pagina.lpp;
        rd.FonteTamanhoPadrao = pagina.fonte;
    }
    if (pagina.gerenciador) rd.UsaGerenciadorImpr = true;
    if (pagina.preview) rd.OpcoesPreview.Preview = true;
    // Cleared on each run, so that one object can run several jobs without carrying over pages or
    // a refusal.
    temPagina_ = false;
    paginasConcluidas_ = 0;
    setupRecusado_ = false;
    rd.Abrir();
    // Most forms do not look at the set-up dialog's answer and print in any case; the
    // ones that stop on a refusal number and mark nothing for it.
    if (pagina.setup && !rd.Setup() && pagina.paraSemSetup) {
        // The job is already open at this point and has to be ended before leaving.
        rd.Abortar();
        setupRecusado_ = true;
        return;
    }
    // Serves only to reach the database on which the document transactions are opened.
    TQuery conexao(kDataBase);
    TDatabase& banco = conexao.Database();
    try {
        TQuery& selecao = lida ? *lida : abre();
        for (selecao.First(); !selecao.Eof(); selecao.Next()) {
            // Checked before the transaction and the new page, so a refused document leaves
            // nothing to undo.
            if (excede()) {
                // The documents before it are printed and marked; the refused one gets no page.
                Conclui();
                if (recusa.isEmpty()) RecusaItens();
                MessageDlg(recusa, mtWarning, mbOK);
                Abort();
            }
            // Opened before porDocumento, so that the number, the mark and the numbering lock all
            // fall inside it.
            documento_ = std::make_unique<TOwnTransaction>(banco);
            if (temPagina_) rd.Novapagina();
            porDocumento();
            ConfirmaDocumento();
            documento_.reset();
            temPagina_ = true;
            // Taken only after the commit. If the first document fills two pages and the second
            // one, this goes to 2 and then 3; a failure in the third drops whatever comes after
            // page 3.
            paginasConcluidas_ = rd.PaginaAtual();
        }
        selecao.Close();
        Conclui();
    } catch (...) {
        // The unfinished document's uncommitted writing is undone and its page dropped;
        // the ones finished before it were committed as printed and go to the printer.
        documento_.reset();
        // A refused document has already been through Conclui, so this test keeps the job from
        // being ended twice.
        if (rd.Aberto()) {
            rd.DescartaPaginasApos(paginasConcluidas_);
            try {
                Conclui();
            } catch (...) {
                // The stop's own cause is what the caller must see.
            }
        }
        throw;
    }
}

void TTrabalhoEdicao::ConfirmaDocumento()
{
    // Does nothing when no document is in progress.
    if (documento_) documento_->Commit();
}

// Ends the job by one of two ways, depending on whether at least one document was finished. The
// normal end, a refusal and an error all pass through here.
void TTrabalhoEdicao::Conclui()
{
    // A job without a page would only feed a blank form through the printer.
    if (!temPagina_) {
        rd.Abortar();
        return;
    }
    rd.Fechar();
}
