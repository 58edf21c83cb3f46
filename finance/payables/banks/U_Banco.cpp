#include "finance/payables/banks/U_Banco.h"
#include "finance/payables/banks/U_Banco_Detalhe.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/FormReader.h"
#include "shell/routines/U_NORVA_BD.h"
#include <memory>

TFormSlot<TF_Banco> F_Banco;

namespace {
const char* const kDescricaoBanco =
#include "finance/payables/banks/U_Banco.dfm.inc"
    ;

// The columns the register writes: its own settings, the cheque layout and the settings of
// other screens of the suite, written back as read. The first remittance number is never
// stored empty.
QStringList ColunasGravadasBanco()
{
    QStringList c{QStringLiteral("CODIGO_BANCO"), QStringLiteral("NOME"), QStringLiteral("HOME_PAGE"), QStringLiteral("BANCO_CORRESPONDENTE"),
                  QStringLiteral("REMESSA_PAGAMENTO_ELETRONICO"), QStringLiteral("RETORNO_PAGAMENTO_ELETRONICO"), QStringLiteral("LEIAUTE_PAGFOR"),
                  QStringLiteral("CODIGO_ISPB"), QStringLiteral("VERSAO_LEIAUTE_ARQUIVO_PAGFOR"), QStringLiteral("DENSIDADE_GRAVACAO_PAGFOR"),
                  QStringLiteral("NUMERO_INICIAL_REMESSA_PAGFOR"),
                  QStringLiteral("QUANTIDADE_LINHAS"), QStringLiteral("LARGURA"), QStringLiteral("DIGITO_IMPRESSORA_CHEQUE"),
                  QStringLiteral("QUANTIDADE_CHEQUES"), QStringLiteral("IMPRESSAO_OITAVOS"), QStringLiteral("ANO_QUANTIDADE_CASAS"),
                  QStringLiteral("DESCRICAO_VENCIMENTO"), QStringLiteral("LINHA_VENCIMENTO"), QStringLiteral("COLUNA_VENCIMENTO")};
    for (const char* item : {"VALOR", "EXTENSO1", "EXTENSO2", "NOMINAL", "DATA", "ANO"}) {
        const QString i = QLatin1String(item);
        c << QStringLiteral("LINHA_") + i << QStringLiteral("COLUNA_") + i << QStringLiteral("COLUNA_%1_CHEQUE2").arg(i)
          << QStringLiteral("COLUNA_%1_CHEQUE3").arg(i);
    }
    c << QStringLiteral("TAXA") << QStringLiteral("ENDERECO") << QStringLiteral("CIDADE") << QStringLiteral("CEP")
      << QStringLiteral("SEQUENCIAL_CONTA_GARANTIDA") << QStringLiteral("INCIDE_FLUXO") << QStringLiteral("SEQUENCIAL_CONTA_COBRANCA")
      << QStringLiteral("TIPO_NUMERACAO_BOLETO") << QStringLiteral("NUMERO_DOCUMENTO_BOLETO");
    return c;
}

QString ValorGravadoBanco(const QString& coluna)
{
    return coluna == QLatin1String("NUMERO_INICIAL_REMESSA_PAGFOR") ? QStringLiteral("nvl(:NUMERO_INICIAL_REMESSA_PAGFOR,1)") : QLatin1Char(':') + coluna;
}
} // namespace

TF_Banco::TF_Banco(TComponent* owner) : TF_EntryGrid2(owner)
{
    DS_Banco.Name(QStringLiteral("DS_Banco"));
    DS_Banco.DataSet(&Q_Banco);
    TFormBuilder(*this, QString::fromUtf8(kDescricaoBanco), QStringLiteral("finance/payables/banks/U_Banco.dfm"), {{QStringLiteral("DS_Banco"), &DS_Banco}})
        .BIND_MEMBER(DBGrid1);
    Name(QStringLiteral("F_Banco"));
    Q_Banco.Name(QStringLiteral("Q_Banco"));
    Q_Banco.SQL.Add(QStringLiteral("SELECT * FROM ("));
    Q_Banco.SQL.Add(QStringLiteral("SELECT /*PRG# 3466*/ B.*, C.NUMERO_CONTA, C.NOME NOME_CONTA_CORRENTE"));
    Q_Banco.SQL.Add(QStringLiteral("  FROM NORVA_FIN.BANCO B"));
    Q_Banco.SQL.Add(QStringLiteral("  LEFT JOIN NORVA_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE"));
    Q_Banco.SQL.Add(QStringLiteral(")"));
    Q_Banco.SQL.Add(QStringLiteral("ORDER BY CODIGO_BANCO"));
    QStringList colunas, valores, atribuicoes;
    for (const QString& c : ColunasGravadasBanco()) {
        colunas << c;
        valores << ValorGravadoBanco(c);
        atribuicoes << c + QStringLiteral(" = ") + ValorGravadoBanco(c);
    }
    Upd_Banco.Name(QStringLiteral("Upd_Banco"));
    Upd_Banco.InsertSQL.Text(QStringLiteral("INSERT INTO NORVA_FIN.BANCO\n (%1)\nVALUES\n (%2)").arg(colunas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", "))));
    Upd_Banco.ModifySQL.Text(QStringLiteral("UPDATE NORVA_FIN.BANCO SET\n %1\nWHERE CODIGO_BANCO = :OLD_CODIGO_BANCO").arg(atribuicoes.join(QStringLiteral(",\n "))));
    Upd_Banco.DeleteSQL.Text(QStringLiteral("DELETE FROM NORVA_FIN.BANCO\nWHERE CODIGO_BANCO = :OLD_CODIGO_BANCO"));
    Q_Banco.CachedUpdates(true);
    Q_Banco.UpdateObject(&Upd_Banco);
    Q_Banco.AfterInsert = [this](TDataSet* d) { Q_BancoAfterInsert(d); };
    Q_Banco.BeforePost = [this](TDataSet* d) { Q_BancoBeforePost(d); };
    DBGrid1->OnDblClick = [this](TObject* s) { DBGrid1DblClick(s); };
    DBGrid1->OnTitleClick = [this](TColumn* c) { OnCliqueTitulo(c); };
    DoCreate();
}

void TF_Banco::FormCreate(TObject* Sender)
{
    TF_EntryGrid2::FormCreate(Sender);
    MainTable = &Q_Banco;
    Grid = DBGrid1;
    F_Banco_Detalhe = new TF_Banco_Detalhe(this, DS_Banco);
}

// The destroy handler releases the editor while the bank rows it is bound to still exist.
TF_Banco::~TF_Banco() { BeforeDestruction(); }

void TF_Banco::FormDestroy(TObject* Sender)
{
    TF_EntryGrid2::FormDestroy(Sender);
    delete F_Banco_Detalhe;
    F_Banco_Detalhe = nullptr;
}

void TF_Banco::B_NovoClick(TObject*) { F_Banco_Detalhe->NovoRegistro(Q_Banco); }

void TF_Banco::B_AlteraClick(TObject*) { F_Banco_Detalhe->AlteraRegistro(Q_Banco); }

void TF_Banco::B_ExcluiClick(TObject*) { F_Banco_Detalhe->ExcluiRegistro(Q_Banco); }

void TF_Banco::B_PrintClick(TObject* Sender)
{
    Grid = DBGrid1;
    TF_EntryGrid2::B_PrintClick(Sender);
}

void TF_Banco::DBGrid1DblClick(TObject*) { B_Altera->Click(); }

void TF_Banco::Q_BancoAfterInsert(TDataSet* DataSet)
{
    DataSet->FieldValues(QStringLiteral("BANCO_CORRESPONDENTE"), Variant(0));
    DataSet->FieldValues(QStringLiteral("TIPO_NUMERACAO_BOLETO"), Variant(QStringLiteral("B")));
    DataSet->FieldValues(QStringLiteral("NUMERO_DOCUMENTO_BOLETO"), Variant(QStringLiteral("T")));
    for (const QString& c : ColunasGravadasBanco())
        if (c.startsWith(QLatin1String("LINHA_")) || c.startsWith(QLatin1String("COLUNA_"))) DataSet->FieldValues(c, Variant(0));
    for (const char* c : {"QUANTIDADE_CHEQUES", "QUANTIDADE_LINHAS", "LARGURA", "IMPRESSAO_OITAVOS"}) DataSet->FieldValues(QLatin1String(c), Variant(0));
    DataSet->FieldValues(QStringLiteral("ANO_QUANTIDADE_CASAS"), Variant(4));
    DataSet->FieldValues(QStringLiteral("DESCRICAO_VENCIMENTO"), Variant(QStringLiteral("BOM PARA ")));
    DataSet->FieldValues(QStringLiteral("LEIAUTE_PAGFOR"), Variant(QStringLiteral("CNAB 240")));
    DataSet->FieldValues(QStringLiteral("NUMERO_INICIAL_REMESSA_PAGFOR"), Variant(1));
}

// The first remittance number is never below 1.
void TF_Banco::Q_BancoBeforePost(TDataSet* DataSet)
{
    TField& numero = DataSet->FieldByName(QStringLiteral("NUMERO_INICIAL_REMESSA_PAGFOR"));
    bool ok = false;
    const int valor = numero.AsString().trimmed().toInt(&ok);
    if (ok && valor < 1) numero.AsString(QStringLiteral("1"));
}

void MostraCadastroBancos()
{
    std::unique_ptr<TF_Banco> tela(new TF_Banco(nullptr));
    F_Banco = tela.get();
    struct Solta {
        ~Solta() { F_Banco = nullptr; }
    } solta;
    tela->ShowModal();
}
