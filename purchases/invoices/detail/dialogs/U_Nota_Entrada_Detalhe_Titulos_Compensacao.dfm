inherited F_Nota_Entrada_Detalhe_Titulos_Compensacao: TF_Nota_Entrada_Detalhe_Titulos_Compensacao
  Caption = 'Adicionar Títulos a Receber'
  Position = poScreenCenter
  Width = 900
  Height = 420
  inherited ToolBar1: TToolBar
    inherited B_Sair: TSpeedButton
      Caption = '&Cancela'
      Tag = 2
    end
    object btnAdiciona: TSpeedButton
      Left = 60
      Top = 0
      Width = 58
      Height = 26
      Caption = '&OK'
      Hint = 'Adiciona à Compensação'
      ShowHint = True
      Tag = 1
    end
  end
  object GroupBox1: TGroupBox
    Left = 0
    Top = 30
    Width = 892
    Height = 360
    Caption = ' Selecionar Títulos '
    object cxGridTitulo: TcxGrid
      Left = 4
      Top = 16
      Width = 884
      Height = 306
      object view_Titulo: TcxGridDBTableView
        DataController.DataSource = DS_Titulo_Compensacao
        OptionsView.Footer = True
        OptionsView.GroupByBox = False
        object view_TituloSELECIONADO: TcxGridDBColumn
          Caption = ' '
          DataBinding.FieldName = 'SELECIONADO'
          PropertiesClassName = 'TcxCheckBoxProperties'
          Properties.ImmediatePost = True
          Width = 20
        end
        object view_TituloCODIGO_EMPRESA: TcxGridDBColumn
          Caption = 'Empresa'
          DataBinding.FieldName = 'CODIGO_EMPRESA'
          Options.Editing = False
          Width = 60
        end
        object view_TituloCODIGO_EMPRESA_LOCAL: TcxGridDBColumn
          Caption = 'Empresa Local'
          DataBinding.FieldName = 'CODIGO_EMPRESA_LOCAL'
          Options.Editing = False
          Width = 80
        end
        object view_TituloCODIGO_ESPECIE: TcxGridDBColumn
          Caption = 'Espécie'
          DataBinding.FieldName = 'CODIGO_ESPECIE'
          Options.Editing = False
          Width = 60
        end
        object view_TituloSEQUENCIAL_TITULO_RECEBER: TcxGridDBColumn
          Caption = 'Chave'
          DataBinding.FieldName = 'SEQUENCIAL_TITULO_RECEBER'
          Options.Editing = False
          Width = 70
        end
        object view_TituloNUMERO_TITULO: TcxGridDBColumn
          Caption = 'Título'
          DataBinding.FieldName = 'NUMERO_TITULO'
          Options.Editing = False
          Width = 100
        end
        object view_TituloDATA_EMISSAO: TcxGridDBColumn
          Caption = 'Emissão'
          DataBinding.FieldName = 'DATA_EMISSAO'
          Options.Editing = False
          Width = 80
        end
        object view_TituloDATA_VENCIMENTO: TcxGridDBColumn
          Caption = 'Vencimento'
          DataBinding.FieldName = 'DATA_VENCIMENTO'
          Options.Editing = False
          Width = 80
        end
        object view_TituloFAVORECIDO: TcxGridDBColumn
          Caption = 'Favorecido'
          DataBinding.FieldName = 'FAVORECIDO'
          Options.Editing = False
          Width = 200
        end
        object view_TituloCIFRA: TcxGridDBColumn
          Caption = 'Moeda'
          DataBinding.FieldName = 'CIFRA'
          Options.Editing = False
          Width = 50
        end
        object view_TituloVALOR_ABERTO: TcxGridDBColumn
          Caption = 'Valor'
          DataBinding.FieldName = 'VALOR_ABERTO'
          Options.Editing = False
          Width = 90
        end
        DataController.Summary.FooterSummaryItems = <
          item
            Kind = skSum
            Column = view_TituloVALOR_ABERTO
            Format = ',0.00'
          end>
      end
      object cxGridTituloLevel1: TcxGridLevel
        GridView = view_Titulo
      end
    end
    object b_MarcarTodos: TSpeedButton
      Left = 4
      Top = 326
      Width = 26
      Height = 26
      Hint = 'Selecionar Todos'
      ShowHint = True
    end
    object b_DesmarcarTodos: TSpeedButton
      Left = 32
      Top = 326
      Width = 26
      Height = 26
      Hint = 'Desmarcar Todos'
      ShowHint = True
    end
    object b_InverterSelecao: TSpeedButton
      Left = 60
      Top = 326
      Width = 26
      Height = 26
      Hint = 'Inverter Seleção'
      ShowHint = True
    end
  end
end
