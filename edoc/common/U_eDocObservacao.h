#pragma once
// TF_eDocObservacao: the remarks of an electronic document (incoming or outgoing invoice,
// CT-e, MDF-e). The calling e-document screen opens the remark row in its own query and
// hands over its data source, the document's situation, the remark kind and itself; "Grava"
// writes the memo's text to every document of the screen's selection of that kind in
// one transaction.
#include "framework/bases/C_DetailGrid5.h"
#include "platform/ui/StdCtrls.h"
#include <functional>

class IImplementsEdoc;
class TDatabase;
class TDataSource;
class TDBMemo;
class TQuery;

class TF_eDocObservacao : public TF_DetailGrid5 {
    NF_CLASS(TF_eDocObservacao, TF_DetailGrid5)
public:
    explicit TF_eDocObservacao(TComponent* owner = nullptr);

    void prc_set_database(TDatabase* p_database) { _database = p_database; }
    void prc_set_dsObservacoes(TDataSource* p_dataSource);
    void prc_set_situacaoDocumento(const QString& p_situacao) { _situacao = p_situacao; }
    void prc_set_telaEdoc(IImplementsEdoc* p_telaEdoc) { _telaEdoc = p_telaEdoc; }
    void prc_set_tipoObservacao(const QString& p_tipoObservacao) { _tipoObservacao = p_tipoObservacao; }

    void gravaObservacoes();
    void gravarObservacaoEntrada(TQuery* Q_Notas);
    void gravarObservacaoSaida(TQuery* Q_Notas);
    void gravarObservacaoCTe(TQuery* Q_Notas);

    void FormShow(TObject* Sender) override;
    void B_GravaClick(TObject* Sender) override;

    TLabel* Label1 = nullptr;
    TDBMemo* DBMemo1 = nullptr;

    QString _situacao;
    QString _tipoObservacao;
    TDatabase* _database = nullptr;
    IImplementsEdoc* _telaEdoc = nullptr;
    TDataSource* _dataSource = nullptr;

private:
    // One update per document of the selection (after the question for several), all in
    // one transaction; a failure writes nothing and is shown.
    void GravaSelecao(TQuery* Q_Notas, const QString& sql, const char* chave, const QString& documento);
    void GravaUm(const QString& sql, const char* chave, const Variant& valor);
    // Runs the updates in one transaction of the screen's database (a transaction already
    // open is used and committed too): committed when all went through, rolled back and
    // shown when one failed (an abort rolls back silently).
    void GravaEmTransacao(const std::function<void()>& grava);
};
