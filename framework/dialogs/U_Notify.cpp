/*
 * Composes notifications for a set of entities and records them in the database.
 * gerenciarNotificacoes comes first: it sets the process, fills the sender list and builds one
 * recipient row per entity found. The send button then turns the ticked rows into TNotificacoes
 * objects, validates them, records new addresses and writes the notifications with their
 * attachments. The form owns the attachments in listaAnexos, while the notifications it builds
 * only borrow them and the caller's entities.
 */
#include "framework/dialogs/U_Notify.h"
#include "framework/bases/C_BaseTela.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/ui/FormReader.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/os/Shell.h"
#include "shell/U_DataModule_Library.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

// ---------------------------------------------------------------- records

TEntidade::~TEntidade()
{
    // The entity owns its tags, so a tag handed to adicionarTag must come from new and belong to
    // one entity only.
    for (auto& [nome, tag] : ListaTags) delete tag;
}

void TEntidade::adicionarTag(TTag* tag)
{
    // A null tag is ignored. The name is copied into the list here, so changing variavel later
    // does not change the name stored beside the tag; a repeated name simply gives a second entry.
    if (tag) ListaTags.emplace_back(tag->variavel.ToString(), tag);
}

void TEntidade::adicionarTag(const Variant& variavel, const Variant& valor)
{
    auto* t = new TTag;
    t->variavel = variavel;
    t->valor = valor;
    adicionarTag(t);
}

// A notification made here is self-contained: it gets an empty entity of its own and deletes that
// and its attachments.
TNotificacoes* TNotificacoes::Create()
{
    auto* n = new TNotificacoes;
    n->owns = true;
    n->Entidade = new TEntidade;
    return n;
}

TNotificacoes::~TNotificacoes()
{
    // Without owns, the attachments and the entity are borrowed: notifications from the form share
    // one set, and deleting here would free the same attachment once per recipient.
    if (!owns) return;
    for (auto& [nome, a] : ListaAnexos) delete a;
    delete Entidade;
}

// ---------------------------------------------------------------- form

namespace {
const char* const kDescricaoNotify =
#include "framework/dialogs/U_Notify.dfm.inc"
    ;
} // namespace

TF_Notify::TF_Notify(TComponent* owner) : TF_Single_Form5(owner)
{
    // The search dialog is shared through its global and belongs to Application, so it outlives
    // this form and is created only when missing.
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = new TF_PesquisaGlobal2(Application);

    qryDestinatario = new TMemTable(this);
    qryDestinatario->Name(QStringLiteral("qryDestinatario"));
    // SELECIONADO is 1 for a recipient that will be notified and 0 otherwise. EMAIL, a memo, can
    // hold several addresses joined by ";".
    qryDestinatario->AddField(QStringLiteral("SELECIONADO"), ftInteger);
    qryDestinatario->AddField(QStringLiteral("ID_ENTIDADE"), ftFloat);
    qryDestinatario->AddField(QStringLiteral("CODIGO_CLIENTE"), ftString, fkData, 20).DisplayLabel(QStringLiteral("Código"));
    qryDestinatario->AddField(QStringLiteral("RAZAO_SOCIAL"), ftString, fkData, 120).DisplayLabel(QStringLiteral("Razão Social"));
    qryDestinatario->AddField(QStringLiteral("EMAIL"), ftMemo).DisplayLabel(QStringLiteral("e-mail"));
    qryDestinatario->FieldByName(QStringLiteral("ID_ENTIDADE")).Visible(false);
    dsDestinatario = NovaFonteNomeada(this, QStringLiteral("dsDestinatario"), qryDestinatario);

    TFormBuilder(*this, QString::fromUtf8(kDescricaoNotify), QStringLiteral("framework/dialogs/U_Notify.dfm"))
        .BIND_MEMBER(btnEnviar)
        .BIND_MEMBER(cmbRemetente)
        .BIND_MEMBER(edtAssunto)
        .BIND_MEMBER(btnLocalizarAssunto)
        .BIND_MEMBER(meMensagens)
        .BIND_MEMBER(gbDestinatarios)
        .BIND_MEMBER(grdDestinatario)
        .BIND_MEMBER(grdDestinatarioDBTableView1)
        .BIND_MEMBER(grdDestinatarioSELECIONADO)
        .BIND_MEMBER(grdDestinatarioCODIGO_CLIENTE)
        .BIND_MEMBER(grdDestinatarioRAZAO_SOCIAL)
        .BIND_MEMBER(grdDestinatarioEMAIL)
        .BIND_MEMBER(btnEmailDestinatario)
        .BIND_MEMBER(b_SelecionarTodos)
        .BIND_MEMBER(b_DesmarcarTodos)
        .BIND_MEMBER(b_InverterSelecao)
        .BIND_MEMBER(pnlAnexo)
        .BIND_MEMBER(lvAnexos)
        .BIND_MEMBER(btnAnexarArquivo)
        .BIND_MEMBER(btnRemoverAnexo)
        .BIND_MEMBER(OpenDialog1);
    // The recipients are listed in the module's standard grid look ("Windows Standard").
    AplicaFolhaEstiloTabela(*grdDestinatarioDBTableView1);

    btnEnviar->OnClick = [this](TObject* s) { btnEnviarClick(s); };
    btnLocalizarAssunto->OnClick = [this](TObject* s) { btnLocalizarAssuntoClick(s); };
    btnEmailDestinatario->OnClick = [this](TObject* s) { btnEmailDestinatarioClick(s); };
    b_SelecionarTodos->OnClick = [this](TObject*) { Marca(1); };
    b_DesmarcarTodos->OnClick = [this](TObject*) { Marca(0); };
    b_InverterSelecao->OnClick = [this](TObject*) { Marca(-1); };
    btnAnexarArquivo->OnClick = [this](TObject* s) { btnAnexarArquivoClick(s); };
    btnRemoverAnexo->OnClick = [this](TObject* s) { btnRemoverAnexoClick(s); };
    // Captions identify attachments, which works because adicionarAnexo refuses a second one with
    // the same name.
    lvAnexos->OnDblClick = [this](TObject*) {
        if (TListItem* it = lvAnexos->Selected())
            for (auto& [nome, a] : listaAnexos)
                if (nome == it->Caption) ShellOpenFile(a->caminhoArquivo.ToString());
    };
}

void TF_Notify::FormShow(TObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    // The view is rebuilt from listaAnexos on each show, so attachments added by code before the
    // form appears are listed too.
    lvAnexos->ClearItems();
    for (auto& [nome, a] : listaAnexos) lvAnexos->AddItem(nome, {a->tamanhoArquivo.ToString()});
}

TF_Notify::~TF_Notify()
{
    for (auto& [nome, a] : listaAnexos) delete a;
}

// Maps the process to the address type used to pick and record e-mails; the address search below
// captions FI as Financeiro and CP as Compras. Any other process gives an empty text, so no
// address is filled in beforehand and new ones are recorded as PE.
QString TF_Notify::TipoEmailProcesso() const
{
    if (idProcesso == 1) return QStringLiteral("FI");
    if (idProcesso == 2) return QStringLiteral("CP");
    return QString();
}

// Prepares the form for one process and one list of entities, and can be called again: the
// recipient rows are emptied first, while attachments already added stay. The list is kept by
// address until the send, so the caller must keep it alive that long.
void TF_Notify::gerenciarNotificacoes(double idTipoProcesso, const QString& tabela, const TListaEntidades& ListaEntidade,
                                      double vCodigoEmpresa, bool vExibiListaAnexos)
{
    idProcesso = idTipoProcesso;
    vTabela = tabela;
    codigoEmpresa = vCodigoEmpresa;
    pnlAnexo->Visible(vExibiListaAnexos);
    meMensagens->Height(vExibiListaAnexos ? 248 : 378);

    if (!qryDestinatario->Active()) qryDestinatario->CreateDataSet();
    qryDestinatario->EmptyDataSet();

    // The process's default sender has order 1 and the user's own addresses order 2, so the
    // preselected first item is the default when the process has a row.
    auto rem = Consulta(QStringLiteral("SELECT REMETENTE_DEFAULT, 1 ORDEM FROM NORVA.PROCESSO_NOTIFICACAO "
                                       "WHERE ID_PROCESSO_NOTIFICACAO = :ID_PROCESSO_NOTIFICACAO "
                                       "UNION ALL "
                                       "SELECT EE.EMAIL REMETENTE_DEFAULT, 2 ORDEM FROM NORVA_VEN.ENTIDADE_EMAIL EE, NORVA_RH.FUNCIONARIO F "
                                       "WHERE EE.ID_ENTIDADE = F.ID_ENTIDADE AND TRIM(F.USERNAME) = :USUARIO "
                                       "ORDER BY 2"),
                        {{"ID_PROCESSO_NOTIFICACAO", idProcesso}, {"USUARIO", UsuarioAtual().trimmed()}});
    cmbRemetente->Items().Clear();
    for (rem->First(); !rem->Eof(); rem->Next()) cmbRemetente->Items().Add(rem->FieldByNumber(1).AsString());
    cmbRemetente->ItemIndex(cmbRemetente->Items().Count() > 0 ? 0 : -1);

    const QString tipo = TipoEmailProcesso();
    // The outer join returns a row even for an entity without addresses, which therefore still
    // appears with an empty EMAIL to fill in. Addresses without a type count as PE.
    auto entidades = Prepara(QStringLiteral("SELECT E.CODIGO_ENTIDADE, E.NOME, EE.EMAIL, NVL(EE.TIPO_MAIL,'PE') TIPO_MAIL "
                                            "FROM NORVA_VEN.ENTIDADE E, NORVA_VEN.ENTIDADE_EMAIL EE "
                                            "WHERE EE.ID_ENTIDADE(+) = E.ID_ENTIDADE AND E.ID_ENTIDADE = :ID_ENTIDADE"));
    TQuery& ent = *entidades;
    for (const auto& [id, entidade] : ListaEntidade) {
        ent.Close();
        ent.ParamByName(QStringLiteral("ID_ENTIDADE")).AsFloat(id.toDouble());
        ent.Open();
        if (ent.IsEmpty()) continue;
        bool primeiro = true;
        // The first row creates the recipient, and later rows only add addresses of the process
        // type to it. With type FI and the rows A (PE), B (FI) and C (FI), EMAIL goes from empty
        // to "B" to "B;C".
        for (ent.First(); !ent.Eof(); ent.Next()) {
            const bool doTipo = !tipo.isEmpty() && ent.FieldByName(QStringLiteral("TIPO_MAIL")).AsString() == tipo;
            const QString email = ent.FieldByName(QStringLiteral("EMAIL")).AsString();
            if (primeiro) {
                qryDestinatario->Append();
                qryDestinatario->FieldValues(QStringLiteral("SELECIONADO"), 1);
                qryDestinatario->FieldValues(QStringLiteral("CODIGO_CLIENTE"), ent.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).AsString());
                qryDestinatario->FieldValues(QStringLiteral("RAZAO_SOCIAL"), ent.FieldByName(QStringLiteral("NOME")).AsString());
                qryDestinatario->FieldValues(QStringLiteral("ID_ENTIDADE"), id.toDouble());
                qryDestinatario->FieldValues(QStringLiteral("EMAIL"), doTipo ? email : QString());
                qryDestinatario->Post();
                primeiro = false;
            } else if (doTipo) {
                const QString atual = qryDestinatario->FieldByName(QStringLiteral("EMAIL")).AsString();
                qryDestinatario->Edit();
                qryDestinatario->FieldValues(QStringLiteral("EMAIL"), atual.isEmpty() ? email : atual + QLatin1Char(';') + email);
                qryDestinatario->Post();
            }
        }
    }
    qryDestinatario->First();
    ListaEntidades = &ListaEntidade;
}

// Stores a copy, so the caller keeps its own object and may change or discard it. Names are
// compared with regard to case; files picked by the button carry no folder in the name, so two of
// the same name from different folders clash. An idEntidade of 0 makes the attachment go to every
// recipient.
bool TF_Notify::adicionarAnexo(const TAnexo& anexo, double idEntidade)
{
    const QString nome = anexo.nomeArquivo.ToString();
    for (auto& [n, a] : listaAnexos)
        if (n == nome) {
            MessageDlg(QStringLiteral("ATENÇÃO: O Arquivo \" ") + nome + QStringLiteral("\" já foi anexado. Por favor verifique."),
                       mtWarning, mbOK);
            return false;
        }
    auto* copia = new TAnexo(anexo);
    copia->idEntidade = idEntidade;
    listaAnexos.emplace_back(nome, copia);
    return true;
}

void TF_Notify::removerAnexo(const QString& arquivo)
{
    for (auto it = listaAnexos.begin(); it != listaAnexos.end(); ++it)
        if (it->first == arquivo) {
            // The copy is freed before its entry goes; returning at once matters because erase
            // invalidates the iterator.
            delete it->second;
            listaAnexos.erase(it);
            return;
        }
}

void TF_Notify::btnAnexarArquivoClick(TObject*)
{
    if (!OpenDialog1->Execute()) return;
    const QString caminho = OpenDialog1->FileName();
    if (!QFileInfo::exists(caminho)) return;
    TAnexo a;
    a.nomeArquivo = QFileInfo(caminho).fileName();
    a.caminhoArquivo = caminho;
    // The size is formatted once here; the content is read only when the notification is written,
    // so the file must still be at this path then.
    a.tamanhoArquivo = getTamanhoArquivoFormatado(caminho);
    a.idEntidade = 0;
    if (adicionarAnexo(a, 0)) lvAnexos->AddItem(a.nomeArquivo.ToString(), {a.tamanhoArquivo.ToString()});
}

void TF_Notify::btnRemoverAnexoClick(TObject*)
{
    TListItem* it = lvAnexos->Selected();
    if (!it) return;
    const QString nome = it->Caption;
    lvAnexos->DeleteItem(it->Index);
    removerAnexo(nome);
}

qint64 TF_Notify::TamanhoArquivoBytes(const QString& arquivo)
{
    QFileInfo fi(arquivo);
    return fi.exists() && fi.isFile() ? fi.size() : -1;
}

QString TF_Notify::getTamanhoArquivoFormatado(const QString& Caminho)
{
    const qint64 b = TamanhoArquivoBytes(Caminho);
    const double s = static_cast<double>(static_cast<qint32>(b));
    const double kb = 1024, mb = 1024 * 1024, gb = 1024.0 * 1024 * 1024;
    // The limits are exclusive and tested from the largest unit down: 1536 bytes gives 1.5 Kb,
    // while exactly 1024 still shows as bytes.
    if (s > gb) return FormatFloat(QStringLiteral("#.##"), s / gb) + QStringLiteral(" Gb");
    if (s > mb) return FormatFloat(QStringLiteral("#.##"), s / mb) + QStringLiteral(" Mb");
    if (s > kb) return FormatFloat(QStringLiteral("#.##"), s / kb) + QStringLiteral(" Kb");
    return FormatFloat(QStringLiteral("#.##"), s) + QStringLiteral(" bytes");
}

QString TF_Notify::SubstituiVariavelMensagem(const std::vector<std::pair<QString, TTag*>>& ListaTags,
                                             const QString& mensagemOriginal)
{
    QString m = mensagemOriginal;
    // Tags are applied one after another on the same text, so a value that contains a later tag's
    // name is expanded in turn. The order in ListaTags therefore matters.
    for (const auto& [nome, tag] : ListaTags) {
        const QString v = tag->variavel.ToString();
        // Replacing an empty name would insert the value between all characters.
        if (v.isEmpty()) continue;
        m.replace(v, tag->valor.ToString(), Qt::CaseInsensitive);
    }
    return m;
}

// A plain syntax check on a single address: at least 8 characters, one @, a dot somewhere, neither
// of them at an end nor next to each other, and none of the listed characters. A semicolon is
// among those, so a joined list has to be split first.
bool TF_Notify::EmailValido(const QString& email)
{
    static const QString proibidos = QStringLiteral("àâêôûãõáéíóúçüñýÀÂÊÔÛÃÕÁÉÍÓÚÇÜÑÝ*;:/\\|#$%&*§!()][{}<>˜ˆ´ªº+¹²³");
    if (email.size() < 8) return false;
    if (email.count(QLatin1Char('@')) != 1) return false;
    if (!email.contains(QLatin1Char('.'))) return false;
    const QChar a = email.front(), z = email.back();
    if (a == QLatin1Char('.') || a == QLatin1Char('@') || z == QLatin1Char('.') || z == QLatin1Char('@')) return false;
    if (email.contains(QStringLiteral(".@")) || email.contains(QStringLiteral("@."))) return false;
    for (QChar c : email)
        if (proibidos.contains(c)) return false;
    return true;
}

// Stops at the first problem, so the user sees one message and the whole batch is held back,
// including recipients already found in order. An empty list passes.
bool TF_Notify::validarListaDeEmail(const TListaNotificacoes& pListaNotificacoes)
{
    for (TNotificacoes* n : pListaNotificacoes) {
        const QString fim = n->chave.ToString() + QStringLiteral(" - ") + n->nome.ToString() + QStringLiteral("!");
        auto falha = [&](const QString& inicio) {
            MessageDlg(inicio + fim, mtWarning, mbOK);
            return false;
        };
        if (n->mensagem.ToString().trimmed().isEmpty()) return falha(QStringLiteral("É Necessário Informar uma Mensagem para a Entidade: "));
        if (n->remetente.ToString().trimmed().isEmpty()) return falha(QStringLiteral("É Necessário Informar o Remetente para a Entidade: "));
        if (n->assunto.ToString().trimmed().isEmpty()) return falha(QStringLiteral("É Necessário Informar o Assunto para a Entidade: "));
        const QString dest = n->destinatario.ToString().trimmed();
        if (dest.isEmpty()) return falha(QStringLiteral("É Necessário informar o Email para a Entidade: "));
        // Every piece up to a ";" and the rest after the last one (empty when the list
        // ends with ";", which is invalid).
        for (const QString& e : dest.split(QLatin1Char(';')))
            if (!EmailValido(e)) return falha(QStringLiteral("Email Inválido para a Entidade: "));
    }
    return true;
}

// Runs before the notifications are written, and its commits stand even if those fail later.
void TF_Notify::gravaNovosEmails(const TListaNotificacoes& lista)
{
    const QString tipo = TipoEmailProcesso().isEmpty() ? QStringLiteral("PE") : TipoEmailProcesso();
    for (TNotificacoes* n : lista) {
        // Line breaks typed into the box are removed, not treated as separators; empty pieces,
        // such as the one after the added ";", are skipped.
        QString d = n->destinatario.ToString().trimmed() + QLatin1Char(';');
        d.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        for (QString e : d.split(QLatin1Char(';'))) {
            e = e.trimmed();
            if (e.isEmpty()) continue;
            try {
                // An address counts as known only under the same type, compared without regard to
                // case. One already stored as PE is therefore recorded again when the process uses
                // FI.
                auto q = Consulta(QStringLiteral("SELECT COUNT(*) QTDE FROM NORVA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = :ID_ENTIDADE "
                                                 "AND TIPO_MAIL = :TIPO_MAIL AND UPPER(EMAIL) = UPPER(:EMAIL)"),
                                  {{"ID_ENTIDADE", n->chave.ToDouble()}, {"TIPO_MAIL", tipo}, {"EMAIL", e}});
                if (q->FieldByNumber(1).AsFloat() > 0) continue;
                // The new address is committed at once.
                Executa(QStringLiteral("BEGIN\n"
                                       "  INSERT INTO NORVA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL) "
                                       "VALUES (:ID_ENTIDADE_EMAIL, :ID_ENTIDADE, :TIPO_MAIL, :EMAIL);\n"
                                       "  COMMIT;\n"
                                       "END;"),
                        {{"ID_ENTIDADE_EMAIL", ProximoSequencial(QStringLiteral("NORVA_VEN.SQ_ENTIDADE_EMAIL"))},
                         {"ID_ENTIDADE", n->chave.ToDouble()},
                         {"TIPO_MAIL", tipo},
                         {"EMAIL", e.toLower()}});
            } catch (const std::exception&) {
                // an address that cannot be recorded does not stop the send
            }
        }
    }
}

// Writes one row per notification with ENVIADO at 0; nothing is mailed from here. A notification
// that fails shows its message and is passed over together with its attachments, and the next one
// is still tried.
bool TF_Notify::notificar(const TListaNotificacoes& pListaNotificacoes)
{
    bool resultado = false;
    for (TNotificacoes* n : pListaNotificacoes) {
        double id = 0;
        std::vector<TAnexo*> anexos;
        const Variant idEnt = n->Entidade ? n->Entidade->idEntidade : Variant(0);
        // An attachment with entity 0 goes to all, others only to their entity: of two attachments
        // for 0 and 7, entity 7 gets both and entity 9 just the first.
        for (auto& [nome, a] : n->ListaAnexos) {
            const double ae = a->idEntidade.IsNullOrEmpty() ? 0 : a->idEntidade.ToDouble();
            if (ae == 0 || (!idEnt.IsNullOrEmpty() && ae == idEnt.ToDouble())) anexos.push_back(a);
        }
        std::vector<std::pair<QString, TTag*>> tags;
        if (n->Entidade) tags = n->Entidade->ListaTags;
        // The vector is a copy but its pointers are not, so this writes into the entity's own tag.
        // It has to happen before the subject and message are expanded below, and it lists just
        // the attachments chosen for this recipient, for example "a.pdf; b.pdf".
        for (auto& [nome, tag] : tags)
            if (nome.compare(QStringLiteral("<LISTA_ANEXO>"), Qt::CaseInsensitive) == 0) {
                QStringList nomes;
                for (TAnexo* a : anexos) nomes << a->nomeArquivo.ToString();
                tag->valor = nomes.join(QStringLiteral("; "));
                break;
            }
        try {
            // The number is drawn beforehand because the attachment rows need it as their link to
            // this notification.
            id = ProximoSequencial(QStringLiteral("NORVA.SQ_NOTIFICACAO"));
            // One block that commits the row (and so whatever the session had pending):
            // a notification written stays written.
            auto q = Prepara(QStringLiteral(
                                 "BEGIN\n"
                                 "  INSERT INTO NORVA.NOTIFICACAO (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO, USUARIO_CRIACAO, TIPO, "
                                 "REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA) VALUES "
                                 "(:ID_NOTIFICACAO, :ID_PROCESSO_NOTIFICACAO, SYSDATE, :USUARIO_CRIACAO, 'E', :REMETENTE, :DESTINATARIO, "
                                 ":ASSUNTO, :MENSAGEM, 0, :TABELA, :CHAVE, :CODIGO_EMPRESA);\n"
                                 "  COMMIT;\n"
                                 "END;"),
                             {{"ID_NOTIFICACAO", id},
                              {"ID_PROCESSO_NOTIFICACAO", n->idProcesso},
                              {"USUARIO_CRIACAO", UsuarioAtual().trimmed()},
                              {"REMETENTE", n->remetente.ToString()},
                              {"DESTINATARIO", n->destinatario.ToString()},
                              {"ASSUNTO", SubstituiVariavelMensagem(tags, n->assunto.ToString())},
                              {"TABELA", n->tabela.ToString()},
                              {"CHAVE", n->chave.ToString()},
                              {"CODIGO_EMPRESA", n->codigoEmpresa}});
            // The message is long text: bound as a memo, not as a short string.
            q->ParamByName(QStringLiteral("MENSAGEM")).AsMemo(SubstituiVariavelMensagem(tags, n->mensagem.ToString()));
            q->ExecSQL();
        } catch (const Exception& e) {
            MessageDlg(QStringLiteral("Erro ao gerar Notificação. Erro: ") + e.Message(), mtError, mbOK);
            resultado = false;
            continue;
        }
        resultado = true;
        for (TAnexo* a : anexos) {
            // Each attachment is tried on its own: an unreadable file or a failed insert is
            // reported, and the remaining attachments are still tried.
            try {
                QFile f(a->caminhoArquivo.ToString());
                if (!f.open(QIODevice::ReadOnly))
                    throw Exception(QStringLiteral("Não foi possível ler o arquivo %1").arg(a->caminhoArquivo.ToString()));
                auto q = Prepara(QStringLiteral("INSERT INTO NORVA.NOTIFICACAO_ANEXO (ID_NOTIFICACAO_ANEXO, ID_NOTIFICACAO, ANEXO, NOME_ARQUIVO) "
                                                "VALUES (NORVA.SQ_NOTIFICACAO_ANEXO.NEXTVAL, :ID_NOTIFICACAO, :ANEXO, :NOME_ARQUIVO)"),
                                 {{"ID_NOTIFICACAO", id}});
                q->ParamByName(QStringLiteral("ANEXO")).AsBlob(f.readAll());
                q->ParamByName(QStringLiteral("NOME_ARQUIVO")).AsString(a->nomeArquivo.ToString());
                q->ExecSQL();
                resultado = true;
            } catch (const Exception& e) {
                MessageDlg(QStringLiteral("Erro ao gerar Anexo Notificação. Erro: ") + e.Message(), mtError, mbOK);
                resultado = false;
            }
        }
    }
    return resultado;
}

// Builds one object per ticked row with the same subject, message and sender. The caller must
// delete the objects; the copied attachment list holds the form's own pointers.
TListaNotificacoes TF_Notify::alimentarListaNotificacoes()
{
    TListaNotificacoes lista;
    TDataSet& d = *qryDestinatario;
    for (d.First(); !d.Eof(); d.Next()) {
        if (d.FieldByName(QStringLiteral("SELECIONADO")).AsInteger() != 1) continue;
        auto* n = new TNotificacoes;
        n->assunto = edtAssunto->Text();
        n->mensagem = meMensagens->Text();
        n->remetente = cmbRemetente->Text();
        n->destinatario = d.FieldByName(QStringLiteral("EMAIL")).AsString();
        n->tabela = vTabela;
        n->chave = d.FieldByName(QStringLiteral("ID_ENTIDADE")).Value();
        n->nome = d.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString();
        n->idProcesso = idProcesso;
        n->codigoEmpresa = codigoEmpresa;
        n->ListaAnexos = listaAnexos;
        // The key is turned into the text form used in the entity list, so 15 matches "15". A list
        // key written as "015" would load a recipient but not find its entity here, and its tags
        // would not be applied.
        const QString chave = FloatToStr(n->chave.ToDouble());
        if (ListaEntidades)
            for (const auto& [id, ent] : *ListaEntidades)
                if (id == chave) n->Entidade = ent;
        lista.push_back(n);
    }
    return lista;
}

void TF_Notify::btnEnviarClick(TObject*)
{
    if (MessageDlg(QStringLiteral("Deseja Enviar as Notificações?"), mtConfirmation, mbYes | mbNo) != mrYes) return;
    // Posts an edit still open in the grid, so a tick just changed is counted.
    qryDestinatario->CheckBrowseMode();
    bool algum = false;
    for (qryDestinatario->First(); !qryDestinatario->Eof(); qryDestinatario->Next())
        if (qryDestinatario->FieldByName(QStringLiteral("SELECIONADO")).AsInteger() == 1) algum = true;
    if (!algum) {
        MessageDlg(QStringLiteral("ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique."), mtWarning, mbOK);
        return;
    }
    TListaNotificacoes lista;
    auto descarta = [&lista] {
        for (TNotificacoes* n : lista) delete n; // borrowed attachments and entities stay
        lista.clear();
    };
    try {
        lista = alimentarListaNotificacoes();
        // A refused check ends the composition too, after its message.
        if (!validarListaDeEmail(lista)) {
            descarta();
            Close();
            return;
        }
        // Recording comes after the check, so an address that EmailValido refuses is not stored.
        gravaNovosEmails(lista);
        notificar(lista);
        MessageDlg(QStringLiteral("Notificações Geradas com Sucesso!"), mtInformation, mbOK);
    } catch (const Exception& e) {
        // Unlike a refused check, an error caught here leaves the form open with its text and
        // ticks.
        MessageDlg(QStringLiteral("Erro: ") + e.Message(), mtError, mbOK);
        descarta();
        return;
    }
    descarta();
    Close();
}

// Lets the user pick one of the entity's stored addresses and appends it to the current row.
// Addresses of the process type are left out of the search, as they were filled in at the start;
// TIPO_MAIL is bound only when the statement has that parameter.
void TF_Notify::btnEmailDestinatarioClick(TObject*)
{
    TDataSet& d = *qryDestinatario;
    d.CheckBrowseMode();
    if (d.IsEmpty()) return;
    const QString tipo = TipoEmailProcesso();
    QString sql = QStringLiteral(
        "SELECT EE.EMAIL \"Email\", DECODE(NVL(EE.TIPO_MAIL,'PE'),'FI','Financeiro','FA','Faturamento','CO','Comercial',"
        "'EX','Exportação','PE','Pessoal','CP','Compras','Transferencia de Arquivos') \"Tipo de Email\" "
        "FROM NORVA_VEN.ENTIDADE_EMAIL EE, NORVA_VEN.ENTIDADE E "
        "WHERE EE.ID_ENTIDADE = E.ID_ENTIDADE AND E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE");
    F_PesquisaGlobal2->Vincula(QStringLiteral("CODIGO_ENTIDADE"), d.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsString());
    if (!tipo.isEmpty()) {
        sql += QStringLiteral(" AND NVL(EE.TIPO_MAIL,'PE') <> :TIPO_MAIL");
        F_PesquisaGlobal2->Vincula(QStringLiteral("TIPO_MAIL"), tipo);
    }
    const Variant email = F_PesquisaGlobal2->Open(sql, 1, 2, 3, pgWordSearch);
    if (email.IsNullOrEmpty()) return;
    const QString atual = d.FieldByName(QStringLiteral("EMAIL")).AsString();
    d.Edit();
    d.FieldValues(QStringLiteral("EMAIL"), atual.isEmpty() ? email.ToString() : atual + QLatin1Char(';') + email.ToString());
    d.Post();
}

// A modo of 1 ticks all rows, 0 clears them and any other value flips each: 0 becomes 1, anything
// else 0. The loop moves the cursor, so the current row is noted first and restored at the end.
void TF_Notify::Marca(int modo)
{
    TDataSet& d = *qryDestinatario;
    if (d.IsEmpty()) return;
    const int atual = d.RecNo();
    for (d.First(); !d.Eof(); d.Next()) {
        const int v = d.FieldByName(QStringLiteral("SELECIONADO")).AsInteger();
        d.Edit();
        d.FieldValues(QStringLiteral("SELECIONADO"), modo == 1 ? 1 : modo == 0 ? 0 : (v == 0 ? 1 : 0));
        d.Post();
    }
    d.RecNo(atual);
}

void TF_Notify::btnLocalizarAssuntoClick(TObject*)
{
    F_PesquisaGlobal2->Vincula(QStringLiteral("ID_PROCESSO_NOTIFICACAO"), idProcesso);
    const Variant id = F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT ID_AUTO_TEXTO \"Código\", ASSUNTO \"Assunto\", MENSAGEM \"Mensagem\" FROM NORVA.AUTO_TEXTO "
                       "WHERE ID_PROCESSO_NOTIFICACAO = :ID_PROCESSO_NOTIFICACAO"),
        1, 2, 3, pgWordSearch);
    if (id.IsNullOrEmpty()) return;
    CarregaAutoTexto(id);
}

// The chosen subject replaces the current one, whereas the message is added below what is already
// typed: two picks leave the second subject and both messages. An id that does not belong to this
// process finds no row, which empties the subject and adds a blank line.
void TF_Notify::CarregaAutoTexto(const Variant& id)
{
    TQuery q(kDataBase);
    q.SQL.Text(QStringLiteral("SELECT ASSUNTO, MENSAGEM FROM NORVA.AUTO_TEXTO "
                              "WHERE ID_AUTO_TEXTO = :ID_AUTO_TEXTO AND ID_PROCESSO_NOTIFICACAO = :ID_PROCESSO_NOTIFICACAO"));
    q.ParamByName(QStringLiteral("ID_AUTO_TEXTO")).AsFloat(id.ToDouble());
    q.ParamByName(QStringLiteral("ID_PROCESSO_NOTIFICACAO")).AsFloat(idProcesso);
    q.Open();
    edtAssunto->Text(q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("ASSUNTO")).AsString());
    meMensagens->Lines().Add(q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("MENSAGEM")).AsString());
}
