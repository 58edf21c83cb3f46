#pragma once
// Notifications: outgoing messages written to NORVA.NOTIFICACAO (with their files in
// NORVA.NOTIFICACAO_ANEXO) with ENVIADO = 0, for a sending service outside the
// module; and the composer TF_Notify in which the user picks the sender, writes the
// subject and the message, ticks recipients and attaches files.
#include "framework/bases/C_Form5.h"
#include "platform/core/Variant.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include <memory>
#include <utility>
#include <vector>

class TTag {
public:
    Variant variavel; // the placeholder as written in the text ("<EMPRESA_CNPJ>")
    Variant valor;    // what replaces it
};

class TEntidade {
public:
    TEntidade() = default;
    ~TEntidade();
    TEntidade(const TEntidade&) = delete;
    TEntidade& operator=(const TEntidade&) = delete;
    Variant idEntidade;
    // Placeholder name to tag, in insertion order; the entity owns its tags.
    std::vector<std::pair<QString, TTag*>> ListaTags;
    void adicionarTag(TTag* tag);
    void adicionarTag(const Variant& variavel, const Variant& valor);
};

class TAnexo {
public:
    Variant nomeArquivo;    // without folder; the key in the lists
    Variant caminhoArquivo; // full path of the file to read
    Variant tamanhoArquivo; // display text
    Variant idEntidade = 0; // 0: with every recipient; else only with that entity
};

class TNotificacoes {
public:
    // A notification of its own: it owns its attachments and its entity.
    static TNotificacoes* Create();
    // A notification that borrows the attachments and the entity (the composer's).
    TNotificacoes() = default;
    ~TNotificacoes();
    TNotificacoes(const TNotificacoes&) = delete;
    TNotificacoes& operator=(const TNotificacoes&) = delete;
    Variant chave, tabela, remetente, destinatario, assunto, mensagem, nome, codigoEmpresa, idProcesso;
    std::vector<std::pair<QString, TAnexo*>> ListaAnexos;
    TEntidade* Entidade = nullptr;
    bool owns = false;
};

using TListaNotificacoes = std::vector<TNotificacoes*>;
// The caller's recipients: ID_ENTIDADE as text with its entity (the caller's).
using TListaEntidades = std::vector<std::pair<QString, TEntidade*>>;

class TF_Notify : public TF_Single_Form5 {
    NF_CLASS(TF_Notify, TF_Single_Form5)
public:
    explicit TF_Notify(TComponent* owner = nullptr);
    ~TF_Notify() override;

    TSpeedButton* btnEnviar;
    TComboBox* cmbRemetente;
    TEdit* edtAssunto;
    TButton* btnLocalizarAssunto;
    TMemo* meMensagens;
    TGroupBox* gbDestinatarios;
    // Recipients: the tick posted at once, code and name read-only, the e-mail a memo;
    // rows are neither inserted nor deleted here.
    TcxGrid* grdDestinatario;
    TcxGridDBTableView* grdDestinatarioDBTableView1;
    TcxGridDBColumn* grdDestinatarioSELECIONADO;
    TcxGridDBColumn* grdDestinatarioCODIGO_CLIENTE;
    TcxGridDBColumn* grdDestinatarioRAZAO_SOCIAL;
    TcxGridDBColumn* grdDestinatarioEMAIL;
    TButton* btnEmailDestinatario;
    TButton* b_SelecionarTodos;
    TButton* b_DesmarcarTodos;
    TButton* b_InverterSelecao;
    TPanel* pnlAnexo;
    TListView* lvAnexos;
    TButton* btnAnexarArquivo;
    TButton* btnRemoverAnexo;
    TOpenDialog* OpenDialog1;
    TMemTable* qryDestinatario;   // owned by the form
    TDataSource* dsDestinatario;

    double idProcesso = 0;
    double codigoEmpresa = 0;
    QString vTabela;
    const TListaEntidades* ListaEntidades = nullptr;
    std::vector<std::pair<QString, TAnexo*>> listaAnexos;

    void gerenciarNotificacoes(double idTipoProcesso, const QString& tabela, const TListaEntidades& ListaEntidade,
                               double vCodigoEmpresa, bool vExibiListaAnexos);
    bool adicionarAnexo(const TAnexo& anexo, double idEntidade);
    void removerAnexo(const QString& arquivo);
    bool notificar(const TListaNotificacoes& pListaNotificacoes);
    bool validarListaDeEmail(const TListaNotificacoes& pListaNotificacoes);
    static QString SubstituiVariavelMensagem(const std::vector<std::pair<QString, TTag*>>& ListaTags,
                                             const QString& mensagemOriginal);
    static QString getTamanhoArquivoFormatado(const QString& Caminho);
    static qint64 TamanhoArquivoBytes(const QString& arquivo);
    static bool EmailValido(const QString& email);

    void FormShow(TObject* Sender) override;
    void btnEnviarClick(TObject*);
    void btnAnexarArquivoClick(TObject*);
    void btnRemoverAnexoClick(TObject*);
    void btnLocalizarAssuntoClick(TObject*);
    // Fills the subject and adds the message of the automatic text `id` of the current
    // process; both numbers are bound.
    void CarregaAutoTexto(const Variant& id);
    void btnEmailDestinatarioClick(TObject*);
    void Marca(int modo); // 1 tick all, 0 clear all, -1 invert

private:
    QString TipoEmailProcesso() const;
    TListaNotificacoes alimentarListaNotificacoes();
    void gravaNovosEmails(const TListaNotificacoes& lista);
};
