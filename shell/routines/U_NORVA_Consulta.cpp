#include "shell/routines/U_NORVA_Consulta.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/ui/Forms.h"
#include "shell/routines/U_NORVA_BD.h"

#include <QtWidgets/QWidget>

TQuery* NovaConsultaNomeada(TComponent* dono, const QString& nome, const QString& texto)
{
    auto* q = new TQuery(dono, kDataBase);
    q->Name(nome);
    if (!texto.isEmpty()) q->SQL.Add(texto);
    return q;
}

TQuery* NovaConsultaNomeada(TComponent* dono, const QString& nome, const QStringList& linhas)
{
    auto* q = new TQuery(dono, kDataBase);
    q->Name(nome);
    q->SQL.Assign(linhas);
    return q;
}

TDataSource* NovaFonteNomeada(TComponent* dono, const QString& nome, TDataSet* dados)
{
    auto* ds = new TDataSource(dono);
    ds->Name(nome);
    ds->DataSet(dados);
    return ds;
}

std::unique_ptr<TQuery> Prepara(const QString& texto, TValoresSql valores)
{
    auto q = std::make_unique<TQuery>(kDataBase);
    q->SQL.Text(texto);
    for (const auto& [nome, valor] : valores) q->ParamByName(QString::fromLatin1(nome)).Value(valor);
    return q;
}

std::unique_ptr<TQuery> Prepara(const QString& texto, const TListaValoresSql& valores)
{
    auto q = std::make_unique<TQuery>(kDataBase);
    q->SQL.Text(texto);
    for (const auto& [nome, valor] : valores) q->ParamByName(nome).Value(valor);
    return q;
}

std::unique_ptr<TQuery> Prepara(TDatabase& base, const QString& texto, TValoresSql valores)
{
    auto q = std::make_unique<TQuery>();
    q->Database(&base);
    q->SQL.Text(texto);
    for (const auto& [nome, valor] : valores) q->ParamByName(QString::fromLatin1(nome)).Value(valor);
    return q;
}

std::unique_ptr<TQuery> Consulta(TDatabase& base, const QString& texto, TValoresSql valores)
{
    auto q = Prepara(base, texto, valores);
    q->Open();
    return q;
}

int Executa(TDatabase& base, const QString& texto, TValoresSql valores)
{
    auto q = Prepara(base, texto, valores);
    q->ExecSQL();
    return q->RowsAffected();
}

std::unique_ptr<TQuery> Consulta(const QString& texto, TValoresSql valores)
{
    auto q = Prepara(texto, valores);
    q->Open();
    return q;
}

std::unique_ptr<TQuery> Consulta(const QString& texto, const TListaValoresSql& valores)
{
    auto q = Prepara(texto, valores);
    q->Open();
    return q;
}

int Executa(const QString& texto, TValoresSql valores)
{
    auto q = Prepara(texto, valores);
    q->ExecSQL();
    return q->RowsAffected();
}

int Executa(const QString& texto, const TListaValoresSql& valores)
{
    auto q = Prepara(texto, valores);
    q->ExecSQL();
    return q->RowsAffected();
}

std::unique_ptr<TQuery> PreparaNomeada(const QString& nome, const QString& texto, TValoresSql valores)
{
    auto q = Prepara(texto, valores);
    if (!nome.isEmpty()) q->Name(nome);
    return q;
}

std::unique_ptr<TQuery> ConsultaNomeada(const QString& nome, const QString& texto, TValoresSql valores)
{
    auto q = std::make_unique<TQuery>(kDataBase);
    if (!nome.isEmpty()) q->Name(nome);
    q->SQL.Text(texto);
    for (const auto& [n, valor] : valores) q->ParamByName(QString::fromLatin1(n)).Value(valor);
    q->Open();
    return q;
}

int ExecutaNomeada(const QString& nome, const QString& texto, TValoresSql valores)
{
    TQuery q(kDataBase);
    if (!nome.isEmpty()) q.Name(nome);
    q.SQL.Text(texto);
    for (const auto& [n, valor] : valores) q.ParamByName(QString::fromLatin1(n)).Value(valor);
    q.ExecSQL();
    return q.RowsAffected();
}

int ExecutaTransacao(const QString& texto, TValoresSql valores)
{
    TOwnTransaction tx(*TDatabase::FindDatabase(kDataBase));
    const int linhas = Executa(texto, valores);
    tx.Commit();
    return linhas;
}

int ExecutaTransacao(const QString& texto, const TListaValoresSql& valores)
{
    TOwnTransaction tx(*TDatabase::FindDatabase(kDataBase));
    const int linhas = Executa(texto, valores);
    tx.Commit();
    return linhas;
}

void AplicaEmTransacao(TQuery& q)
{
    TOwnTransaction tx(q.Database());
    try {
        q.ApplyUpdates();
        tx.Commit();
    } catch (...) {
        tx.Rollback();
        throw;
    }
    q.CommitUpdates();
}

void FocaSeVisivel(TWinControl* controle)
{
    TForm* f = controle->ParentForm();
    if (controle->CanFocus() && f && f->Widget() && f->Widget()->isVisible()) controle->SetFocus();
}

void Recusa(const QString& mensagem, TMsgDlgType tipo, TWinControl* foco)
{
    if (foco) FocaSeVisivel(foco);
    MessageDlg(mensagem, tipo, mbOK);
    Abort();
}
