inherited F_DigitacaoPedidoDetalhesRedeLojas: TF_DigitacaoPedidoDetalhesRedeLojas
  Caption = 'Redes Lojas'
  Width = 820
  Height = 480
  Position = poScreenCenter
  inherited ToolBar1: TToolBar
    object ToolButton1: TToolButton
      Left = 0
      Top = 0
      Width = 8
      Style = tbsSeparator
    end
    object B_Adicionar: TSpeedButton
      Left = 8
      Top = 0
      Width = 70
      Height = 26
      Caption = '&Confirmar'
      Hint = 'Adicionar Lojas Selecionadas'
      ShowHint = True
      Flat = True
    end
  end
  object cxGridRedesLojas: TcxGrid
    Align = alClient
    object cxGridRedesLojasDBTV: TcxGridDBTableView
      DataController.DataSource = DS_RedesLojas
      OptionsView.GroupByBox = False
      OptionsView.ColumnAutoWidth = True
      object cxGridRedesLojasDBTVSELECIONADO: TcxGridDBColumn
        DataBinding.FieldName = 'SELECIONADO'
        PropertiesClassName = 'TcxCheckBoxProperties'
        Width = 30
      end
      object cxGridRedesLojasDBTVOLD_SELECAO: TcxGridDBColumn
        DataBinding.FieldName = 'OLD_SELECAO'
        Visible = False
      end
      object cxGridRedesLojasDBTVCOLUNA: TcxGridDBColumn
        DataBinding.FieldName = 'COLUNA'
        Visible = False
      end
      object cxGridRedesLojasDBTVSITUACAO_CLIENTE: TcxGridDBColumn
        DataBinding.FieldName = 'SITUACAO_CLIENTE'
        Visible = False
      end
      object cxGridRedesLojasDBTVCODIGO_CLIENTE: TcxGridDBColumn
        Caption = 'Código'
        DataBinding.FieldName = 'CODIGO_CLIENTE'
        Width = 70
      end
      object cxGridRedesLojasDBTVCGC: TcxGridDBColumn
        Caption = 'CNPJ'
        DataBinding.FieldName = 'CGC'
        Width = 130
      end
      object cxGridRedesLojasDBTVNOME_FANTAZIA: TcxGridDBColumn
        Caption = 'Fantasia'
        DataBinding.FieldName = 'NOME_FANTAZIA'
        Width = 180
      end
      object cxGridRedesLojasDBTVRAZAO_SOCIAL: TcxGridDBColumn
        Caption = 'Razão Social'
        DataBinding.FieldName = 'RAZAO_SOCIAL'
        Width = 260
      end
      object cxGridRedesLojasDBTVDESCRICAO_SIT_CLIENTE: TcxGridDBColumn
        Caption = 'Situação'
        DataBinding.FieldName = 'DESCRICAO_SIT_CLIENTE'
        Width = 100
      end
    end
    object cxGridRedesLojasLevel1: TcxGridLevel
      GridView = cxGridRedesLojasDBTV
    end
  end
end
