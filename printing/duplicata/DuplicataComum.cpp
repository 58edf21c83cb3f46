/*
 * Holds the steps the duplicata editions share: filling the invoice and title keys of
 * NORVA.CLAUSULA_IN, opening the key 0 query, marking a title, and turning amounts, dates and tax
 * numbers into text. The keys are the link between steps, since a query sees only the numbers
 * stored under its key when it is opened. So the key must be filled first, and the amount must be
 * cut into slices before a layout reads them from the form.
 */
#include "printing/duplicata/ImpressaoDuplicata.h"
#include "billing/invoiced/U_Nota_Faturada.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Fiscal.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <vector>

namespace {

// Reads the whole list into memory, so the caller can rewrite a key without a read still open on
// the same table.
std::vector<double> NumerosDaChaveDuplicata(int chave)
{
    auto q = Consulta(QStringLiteral("SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = :CHAVE"),
                      {{"CHAVE", Variant(chave)}});
    std::vector<double> r;
    for (q->First(); !q->Eof(); q->Next()) r.push_back(q->FieldByName(QStringLiteral("NUMERO")).AsFloat());
    return r;
}

// Deletes what the key held and then inserts the new numbers one by one. An empty list therefore
// leaves the key without rows, and a query that selects by it finds nothing.
void TrocaChaveDuplicata(int chave, const std::vector<double>& numeros)
{
    TQuery apaga(kDataBase);
    apaga.SQL.Add(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = :CHAVE"));
    apaga.ParamByName(QStringLiteral("CHAVE")).AsInteger(chave);
    apaga.ExecSQL();
    TQuery insere(kDataBase);
    insere.SQL.Add(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (:CHAVE, :NUMERO)"));
    for (double n : numeros) {
        insere.ParamByName(QStringLiteral("CHAVE")).AsInteger(chave);
        insere.ParamByName(QStringLiteral("NUMERO")).AsFloat(n);
        insere.ExecSQL();
    }
}

} // namespace

void RenovaChaveZeroDuplicatas() { TrocaChaveDuplicata(0, NumerosDaChaveDuplicata(1)); }

void PreencheChaveTitulosDuplicatas()
{
    // DISTINCT keeps a title that is related to several of the run's invoices from entering key 2
    // more than once.
    auto q = Consulta(QStringLiteral("SELECT DISTINCT R.SEQUENCIAL_TITULO_RECEBER FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
                                     " WHERE R.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 1)"));
    std::vector<double> titulos;
    for (q->First(); !q->Eof(); q->Next()) titulos.push_back(q->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat());
    TrocaChaveDuplicata(2, titulos);
}

void MarcaDuplicataImpressa(double sequencialTituloReceber)
{
    if (sequencialTituloReceber <= 0) return;
    Executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER tr\n"
                           "SET tr.situacao_duplicata = 'I'\n"
                           "WHERE tr.sequencial_titulo_receber = :p_sequencial_titulo_receber\n"
                           "AND tr.situacao_duplicata = 'G'"),
            {{"p_sequencial_titulo_receber", Variant(sequencialTituloReceber)}});
}

// With largura 43 the slices take characters 1 to 43, 44 to 86 and 87 to 129; whatever follows is
// dropped, and a short text leaves the later slices empty. The suffix is joined before the cut, so
// a caller can use it to fill the unused space.
void ExtensoEmFatias(TF_Nota_Faturada& form, double valor, int largura, const QString& sufixo)
{
    form.Extenso1.Value = valor;
    form.extenso = (form.Extenso1.Text() + sufixo).trimmed();
    form.texto1 = form.extenso.mid(0, largura);
    form.texto2 = form.extenso.mid(largura, largura);
    form.texto3 = form.extenso.mid(2 * largura, largura);
}

QString TextoData(const TDataSet& ds, const QString& campo)
{
    const TField& f = ds.FieldByName(campo);
    return f.IsNull() ? QString() : DateToStr(f.AsDateTime().DatePart());
}

QString MascaraCNPJ(QString& texto) { return FormataCNPJ(texto); }
QString MascaraCPF(QString& texto) { return FormataCPF(texto); }

// The SQL given must end inside its WHERE clause, name the invoice table nf and have no ORDER BY,
// because the two lines are simply appended to it.
void AbreDuplicatasChaveZero(TQuery& q, const QString& sql)
{
    q.Close();
    q.SQL.Clear();
    q.SQL.Text(sql);
    q.SQL.Add(QStringLiteral("and nf.sequencial_nota_saida in ( SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0) "));
    q.SQL.Add(QStringLiteral("order by nf.nota_saida"));
    q.Open();
}

TF_Nota_Faturada& FormularioDuplicata(TF_Nota_Faturada* form)
{
    if (!form) throw Exception(QStringLiteral("Tela de notas faturadas não informada."));
    return *form;
}

// The day keeps two digits, so the 5th is written as 05.
QString DataPorExtensoDuplicata(const DataHoraDecomposta& d)
{
    return FormatFloat(QStringLiteral("00"), d.Dia) + QStringLiteral(" DE ") + NomeMes(d.Mes).toUpper() + QStringLiteral(" DE ") +
           QString::number(d.Ano);
}
