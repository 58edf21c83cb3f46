inherited F_HistoricoManifesto: TF_HistoricoManifesto
  Caption = 'Histórico de Manifestação do Destinatário'
  Position = poScreenCenter
  Width = 820
  Height = 460
  object grdHistorico: TcxGrid
    Align = alClient
    object viewHistorico: TcxGridDBTableView
      DataController.DataSource = DS_Historico
      OptionsData.Editing = False
      object viewHistoricoCHAVE_ACESSO: TcxGridDBColumn
        Caption = 'Chave'
        DataBinding.FieldName = 'CHAVE_ACESSO'
        Width = 270
      end
      object viewHistoricoDESCR_EVENTO: TcxGridDBColumn
        Caption = 'Evento'
        DataBinding.FieldName = 'DESCR_EVENTO'
        Width = 160
      end
      object viewHistoricoDATA_EVENTO: TcxGridDBColumn
        Caption = 'Data Evento'
        DataBinding.FieldName = 'DATA_EVENTO'
        Width = 120
      end
      object viewHistoricoUSUARIO: TcxGridDBColumn
        Caption = 'Usuário'
        DataBinding.FieldName = 'USUARIO'
        Width = 90
      end
      object viewHistoricoJUSTIFICATIVA: TcxGridDBColumn
        Caption = 'Justificativa'
        DataBinding.FieldName = 'JUSTIFICATIVA'
        Width = 160
      end
    end
    object grdHistoricoLevel1: TcxGridLevel
      GridView = viewHistorico
    end
  end
  object pnlRetorno: TPanel
    Height = 120
    Align = alBottom
    Caption = '   Retorno Web Service'
    object mmRetorno: TDBMemo
      Align = alBottom
      Height = 100
      DataSource = DS_Historico
      DataField = 'WEBSERVICE_RETORNO'
      MaxLength = 512
      ReadOnly = True
    end
  end
end
