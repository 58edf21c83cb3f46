#include "printing/boleto/ImpressaoBoleto.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/print/RDprint.h"
#include "shell/routines/U_NORVA_BD.h"
#include <cmath>

namespace {

// Each title is committed with its number as soon as its boleto is composed: a boleto
// is handed out once, so a later failure or a refused set-up never gives its number to
// another title.
void GravaNumeroBoleto(TQuery& q, double numero, double titulo)
{
    TOwnTransaction tx(q.Database());
    // The bank's number is a whole number: bound as one, so the text column holds "500".
    q.ParamByName(QStringLiteral("numero_titulo_banco")).AsLargeInt(std::llround(numero));
    q.ParamByName(QStringLiteral("sequencial_titulo_receber")).AsFloat(titulo);
    q.ExecSQL();
    tx.Commit();
}

void DefinePaginaBoleto(TRDprint& rd, const TPaginaBoleto& p)
{
    if (!p.define) return;
    rd.TamanhoQteLinhas = p.linhas;
    rd.TamanhoQteColunas = p.colunas;
    rd.FonteTamanhoPadrao = S12cpp;
    if (p.oitoLinhasPorPolegada) rd.TamanhoQteLPP = Oito;
}

} // namespace

void ImprimeBoletosTitulos(TDataSet* titulos, TRDprint* rd, const TEdicaoBoleto& edicao)
{
    if (!titulos) throw Exception(QStringLiteral("Títulos dos boletos não informados."));
    if (!rd) throw Exception(QStringLiteral("Impressora dos boletos não informada."));
    TQuery grava(kDataBase);
    grava.SQL.Add(QStringLiteral("update NORVA_FIN.TITULO_RECEBER"));
    grava.SQL.Add(QStringLiteral("set NUMERO_TITULO_BANCO = :numero_titulo_banco, SITUACAO = 'I'"));
    grava.SQL.Add(QStringLiteral("where SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber"));

    titulos->Open();
    titulos->First();
    double numero = NumeroCampo(*titulos, QStringLiteral("numero_primeiro_boleto"));
    DefinePaginaBoleto(*rd, edicao.pagina);
    rd->Abrir();
    while (!titulos->Eof()) {
        edicao.imprime(*rd, *titulos, numero);
        GravaNumeroBoleto(grava, numero, NumeroCampo(*titulos, QStringLiteral("sequencial_titulo_receber")));
        titulos->Next();
        numero += 1;
        if (!titulos->Eof()) rd->Novapagina();
    }
    // The set-up's answer decides only what the component does with the job.
    rd->Setup();
    rd->Fechar();
}

void ImpAteColuna(TRDprint& rd, int linha, int c, const QString& texto) { rd.Imp(linha, c + 1 - texto.size(), texto); }

QString NumeroBoleto(double numero) { return FloatToStrF(numero, ffNumber, 18, 0); }
QString ValorBoleto(double valor) { return FloatToStrF(valor, ffNumber, 18, 2); }
QString MoedaBoleto(double valor) { return FloatToStrF(valor, ffCurrency, 18, 2); }

const QStringList& SqlListaNotasBoleto()
{
    static const QStringList sql = {
        "select Observacao2 from NORVA_FIN.TITULO_RECEBER_OBSERVACAO",
        " where sequencial_titulo_receber = :seq"};
    return sql;
}

QString ListaNotasBoleto(double sequencialTituloReceber)
{
    const Variant cooperativa = LeConfiguracao(QStringLiteral("CODIGO_COOPERATIVA"));
    if (cooperativa.IsNullOrEmpty() || cooperativa.ToDouble() <= 0) return QString();
    TQuery q(kDataBase);
    q.SQL.Text(SqlListaNotasBoleto().join(QLatin1Char('\n')));
    q.ParamByName(QStringLiteral("seq")).AsInteger(static_cast<int>(sequencialTituloReceber));
    q.Open();
    QString lista;
    for (q.First(); !q.Eof(); q.Next())
        lista += (lista.isEmpty() ? QStringLiteral("Nota Fiscal: ") : QStringLiteral("/")) + TextoCampo(q, QStringLiteral("Observacao2"));
    return lista;
}

void ImprimeListaNotasBoleto(TRDprint& rd, int linha, double sequencialTituloReceber)
{
    const QString lista = ListaNotasBoleto(sequencialTituloReceber);
    if (lista.isEmpty()) return;
    rd.ImpF(linha, 1, lista.mid(0, 55), comp20);
    rd.ImpF(linha + 1, 1, lista.mid(55, 111), comp20);
}

void ImprimeSacadoBoleto(TRDprint& rd, const TDataSet& t, int linha, int coluna, TFonte fonte)
{
    auto campo = [&](const char* c) { return TextoCampo(t, QString::fromLatin1(c)); };
    const QString linhas[] = {campo("RAZAO_SOCIAL") + QStringLiteral(" - ") + campo("CNPJ_CLIENTE"),
                              campo("ENDERECO") + QStringLiteral(" - ") + campo("BAIRRO"),
                              campo("CEP") + QStringLiteral(" - ") + campo("CIDADE") + QStringLiteral(" - ") + campo("UF")};
    for (const QString& texto : linhas) {
        if (fonte.Empty()) rd.Imp(linha, coluna, texto);
        else rd.ImpF(linha, coluna, texto, fonte);
        ++linha;
    }
}
