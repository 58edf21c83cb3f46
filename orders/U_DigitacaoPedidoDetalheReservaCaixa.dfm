inherited F_DigitacaoPedidoDetalheReservaCaixa: TF_DigitacaoPedidoDetalheReservaCaixa
  Caption = 'Detalhe - Seleção de Caixas'
  Width = 760
  Height = 460
  Position = poScreenCenter
  object pnlPesquisa: TPanel
    Align = alTop
    Height = 40
    BevelOuter = bvNone
    object Word_Search: TEdit
      Left = 8
      Top = 10
      Width = 180
      Height = 21
    end
    object B_Pesquisa: TSpeedButton
      Left = 194
      Top = 8
      Width = 120
      Height = 25
      Caption = '&Pesquisar Caixa'
    end
    object b_SelecionarTodos: TSpeedButton
      Left = 330
      Top = 8
      Width = 120
      Height = 25
      Caption = 'Selecionar Todos'
    end
    object b_DesmarcarTodos: TSpeedButton
      Left = 456
      Top = 8
      Width = 120
      Height = 25
      Caption = 'Desmarcar Todos'
    end
  end
  object cxGridSelecao: TcxGrid
    Align = alClient
    object cxGridSelecaoDBTV: TcxGridDBTableView
      DataController.DataSource = DS_Selecao
      OptionsView.GroupByBox = False
      object cxGridSelecaoDBTVSELECIONADO: TcxGridDBColumn
        DataBinding.FieldName = 'SELECIONADO'
        PropertiesClassName = 'TcxCheckBoxProperties'
        Width = 30
      end
      object cxGridSelecaoDBTVNUMERO_CAIXA: TcxGridDBColumn
        Caption = 'Caixa'
        DataBinding.FieldName = 'NUMERO_CAIXA'
        Width = 90
      end
      object cxGridSelecaoDBTVID_PALLET: TcxGridDBColumn
        Caption = 'Pallet'
        DataBinding.FieldName = 'ID_PALLET'
        Width = 80
      end
      object cxGridSelecaoDBTVCAMARA: TcxGridDBColumn
        Caption = 'Câmara'
        DataBinding.FieldName = 'CAMARA'
        Width = 140
      end
      object cxGridSelecaoDBTVENDERECO: TcxGridDBColumn
        Caption = 'Endereço'
        DataBinding.FieldName = 'ENDERECO'
        Width = 140
      end
      object cxGridSelecaoDBTVDATA_PRODUCAO: TcxGridDBColumn
        Caption = 'Data Produção'
        DataBinding.FieldName = 'DATA_PRODUCAO'
        Width = 100
      end
      object cxGridSelecaoDBTVDATA_VALIDADE: TcxGridDBColumn
        Caption = ' Data Validade'
        DataBinding.FieldName = 'DATA_VALIDADE'
        Width = 100
      end
    end
    object cxGridSelecaoLevel1: TcxGridLevel
      GridView = cxGridSelecaoDBTV
    end
  end
end
